#pragma once

#include <vector>

#include "runtime/windowing_layer.h"

namespace korvale::test {

// A windowing layer with no display: it keeps a record of what it was asked
// to do, so the runtime and the program can be driven and watched in tests.
class HeadlessWindowing : public rt::WindowingLayer {
public:
    bool ShowForm(rt::Form& form) override {
        shown.push_back(&form);
        return can_show;
    }
    void DestroyForm(rt::Form& form) override { destroyed.push_back(&form); }
    void Repaint(rt::Form&, const rt::Control& control) override { repainted.push_back(&control); }
    void RunMessageLoop() override {}
    void QuitMessageLoop() override { ++quits; }
    // Nobody to tell: tests that need to see an error replace this.
    void ShowError(std::string_view, std::string_view) override {}

    std::vector<rt::Form*> shown;
    std::vector<rt::Form*> destroyed;
    std::vector<const rt::Control*> repainted;
    int quits = 0;
    bool can_show = true;
};

}  // namespace korvale::test
