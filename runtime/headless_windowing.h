#pragma once

#include <string>
#include <vector>

#include "windowing_layer.h"

namespace korvale::rt {

// A windowing layer with no display: it keeps a record of what it was asked
// to do, so the runtime and the program can be driven and watched in tests.
class HeadlessWindowing : public WindowingLayer {
public:
    bool ShowForm(Form& form) override {
        shown.push_back(&form);
        return can_show;
    }
    void DestroyForm(Form& form) override { destroyed.push_back(&form); }
    void Repaint(Form&, const Control& control) override { repainted.push_back(&control); }
    void RunMessageLoop() override {}
    void QuitMessageLoop() override { ++quits; }
    void ShowError(std::string_view title, std::string_view text) override {
        errors.push_back(std::string(title) + ": " + std::string(text));
    }

    std::vector<Form*> shown;
    std::vector<Form*> destroyed;
    std::vector<const Control*> repainted;
    std::vector<std::string> errors;
    int quits = 0;
    bool can_show = true;
};

}  // namespace korvale::rt
