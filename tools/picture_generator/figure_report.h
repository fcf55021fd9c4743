#pragma once

#include <string>
#include <vector>

namespace korvale::pictures {

// The figures that a finished picture failed, by name; empty when it holds
// every one of them.
class FigureReport {
public:
    void Expect(bool holds, const std::string& figure) {
        if (!holds) failures_.push_back(figure);
    }
    const std::vector<std::string>& Failures() const { return failures_; }

private:
    std::vector<std::string> failures_;
};

}  // namespace korvale::pictures
