#pragma once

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
    // Nobody to tell: tests that need to see an error replace this.
    void ShowError(std::string_view, std::string_view) override {}

    std::vector<Form*> shown;
    std::vector<Form*> destroyed;
    std::vector<const Control*> repainted;
    int quits = 0;
    bool can_show = true;
};

}  // namespace korvale::rt
