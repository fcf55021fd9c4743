#include "bench/win32/click_to_paint.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "bench/win32/form1_geometry.h"
#include "bench/win32/pointer.h"
#include "bench/win32/screen_area.h"
#include "bench/win32/started_program.h"

namespace korvale::bench {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The two programs share Form1's place on the screen, so the one pressed is
// brought to the front first and given this long to show itself whole.
constexpr auto kRaiseSettle = milliseconds(50);
// The label must look the same across this gap before a press.
constexpr auto kStillGap = milliseconds(20);
// Between the press and the release, for the button's pressed face.
constexpr auto kHold = milliseconds(30);
constexpr auto kPaintBound = std::chrono::seconds(5);
// Unmeasured presses of each program first: the first paint of a text
// loads its font.
constexpr int kWarmUpPresses = 2;

const Form1Button& ButtonNamed(std::string_view name) {
    for (const Form1Button& button : Form1Buttons())
        if (button.name == name) return button;
    throw std::logic_error("no such button");
}

POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

RECT OnScreen(HWND window, RECT rect) {
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Both windows must have a push button at each of Form1's button rectangles,
// or the presses would land elsewhere in one of them.
void CheckButtons(HWND window, const std::wstring& program) {
    for (const Form1Button& button : Form1Buttons()) {
        const RECT& expected = button.rect;
        HWND child = ChildWindowFromPointEx(window, Centre(expected), CWP_SKIPINVISIBLE);
        wchar_t window_class[16] = {};
        GetClassNameW(child, window_class, 16);
        RECT found{};
        GetWindowRect(child, &found);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&found), 2);
        if (child == window || lstrcmpiW(window_class, L"Button") != 0 || !EqualRect(&found, &expected))
            throw std::runtime_error(std::string(program.begin(), program.end()) + " has no button at " +
                                     std::string(button.name) + "'s rectangle");
    }
}

// One program's window as the benchmark presses it.
class Target {
public:
    explicit Target(const std::wstring& path)
        : name_(ProgramName(path)), program_(path), window_(program_.WaitForVisibleWindow()) {
        program_.WaitUntilIdle();
        CheckButtons(window_, name_);
        label_ = OnScreen(window_, Form1Label3Rect());
        area_ = std::make_unique<ScreenArea>(label_);
        buttons_ = {Centre(OnScreen(window_, ButtonNamed("Command1").rect)),
                    Centre(OnScreen(window_, ButtonNamed("Command2").rect))};
    }

    const std::wstring& name() const { return name_; }

    // Presses the next of the two buttons; the time from its release to
    // the label's first change on the screen.
    double Press() {
        BringToFront();
        MovePointerTo(buttons_[next_]);
        next_ = 1 - next_;
        WaitUntilLabelStill();
        PressLeftButton();
        std::this_thread::sleep_for(kHold);
        const std::vector<std::uint32_t> before = area_->Read();
        const Clock::time_point released = Clock::now();
        ReleaseLeftButton();
        while (area_->Read() == before)
            if (Clock::now() - released > kPaintBound) Fail("never repainted its label");
        return std::chrono::duration<double, std::milli>(Clock::now() - released).count();
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(std::string(name_.begin(), name_.end()) + ": " + what);
    }

    bool InFront() const {
        return GetForegroundWindow() == window_ && GetAncestor(WindowFromPoint(Centre(label_)), GA_ROOT) == window_;
    }

    // Raised and made the foreground window: Wine activates a window of
    // another process without raising it, so it is raised first.
    void BringToFront() const {
        if (InFront()) return;
        for (int tries = 0; !InFront(); ++tries) {
            if (tries == 100) Fail("never came to the front");
            SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(window_);
            std::this_thread::sleep_for(milliseconds(10));
        }
        std::this_thread::sleep_for(kRaiseSettle);
        if (!InFront()) Fail("did not stay in front");
    }

    void WaitUntilLabelStill() const {
        std::vector<std::uint32_t> seen = area_->Read();
        for (int tries = 0;; ++tries) {
            if (tries == 100) Fail("its label never kept still");
            std::this_thread::sleep_for(kStillGap);
            std::vector<std::uint32_t> now = area_->Read();
            if (now == seen) return;
            seen = std::move(now);
        }
    }

    std::wstring name_;
    StartedProgram program_;
    HWND window_;
    RECT label_{};
    std::unique_ptr<ScreenArea> area_;
    std::array<POINT, 2> buttons_{};
    std::size_t next_ = 0;
};

}  // namespace

std::array<Series, 2> MeasureClickToPaint(const std::array<std::wstring, 2>& programs, int presses) {
    std::array<Target, 2> targets{Target(programs[0]), Target(programs[1])};
    std::array<Series, 2> series{Series{targets[0].name(), {}}, Series{targets[1].name(), {}}};
    for (int press = 0; press < kWarmUpPresses + presses; ++press)
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const double taken = targets[i].Press();
            if (press >= kWarmUpPresses) series[i].milliseconds.push_back(taken);
        }
    return series;
}

}  // namespace korvale::bench
