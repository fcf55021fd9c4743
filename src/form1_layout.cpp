/*
 * Builds the description of Form1 as plain data: the window's own properties and an ordered list
 * of 34 controls. Three helpers make the controls, each setting what its kind has in common and
 * leaving the other fields unset. The caller supplies both pictures: the icon goes to the window
 * and the one tile bitmap to all eighteen background tiles. Positions and sizes are in twips, as
 * left, top, width and height.
 */
#include "src/sign_chooser_window.h"

#include "runtime/identifiers.h"

// Form1 as it is stored: every property that the window and each control
// keep, and nothing else; the rest are their class defaults. The order of
// the controls is the stacking order, front first.
namespace korvale {
namespace {

using rt::ClassCode;
using rt::ControlDescription;
using rt::Rect;

constexpr rt::Guid kForm1SecondId{0xc45d0e28, 0x6f93, 0x4a7e, {0x8b, 0x51, 0x2e, 0xd9, 0x07, 0x6c, 0xa4, 0x1f}};

// Colours are 0x00BBGGRR, with red in the lowest byte: kDarkNavy has blue 0x42, green 0 and red 1.
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kDarkNavy = 0x00420001;

constexpr rt::FontDescription kLabelFont{
    .charset = 0, .flags = 0, .weight = 400, .size_e4 = 180'000, .face = "MS Sans Serif"};

// Buttons and labels sit on a grid of 1215 x 495 twip cells.
ControlDescription Button(std::string_view name, std::string_view caption, int left, int top, int tab) {
    // Columns start at 120, 1440 and 2760, and the sign buttons' rows at 720, 1320, 1920 and 2520.
    // Each step is one cell plus a gap of 105 twips: 120 + 1215 + 105 = 1440.
    return {.name = name,
            .class_code = ClassCode::CommandButton,
            .caption = caption,
            .rect = Rect{left, top, 1215, 495},
            .tab_index = static_cast<std::int16_t>(tab)};
}

// A caption of nullopt is left out of the description, which differs from storing an empty one.
// Label3 uses this, so its first stored property is its colour.
ControlDescription Label(std::string_view name, std::optional<std::string_view> caption, Rect rect,
                         std::uint32_t colour, int tab) {
    return {.name = name,
            .class_code = ClassCode::Label,
            .caption = caption,
            .rect = rect,
            .tab_index = static_cast<std::int16_t>(tab),
            .fore_colour = colour,
            .font = kLabelFont};
}

// Tiles are exactly the picture's size, 100 x 100 pixels.
ControlDescription Tile(std::string_view name, int left, int top, rt::Bytes picture) {
    // At 96 DPI a pixel is 15 twips, so 1500 twips are 100 pixels. Tiles stand 1440 apart across
    // and 840 down, so neighbours overlap by 60 and 660 twips, and the list order decides which
    // one shows.
    return {.name = name,
            .class_code = ClassCode::Image,
            .rect = Rect{left, top, 1500, 1500},
            .picture = picture};
}

}  // namespace

// Order matters where controls overlap. Label3 ends at 3720 + 495 = 4215, 15 twips inside the
// tiles that start at 4200, so it must precede them to stay whole. The date captions are raw
// strings because an ordinary literal would read the \3 of 21\3 as an octal escape.
rt::FormDescription Form1Layout(const Form1Pictures& pictures) {
    const rt::Bytes tile = pictures.tile;
    return {
        .window_id = kForm1WindowId,
        .second_id = kForm1SecondId,
        .class_id = rt::kFormClassId,
        .window = {.name = "Form1",
                   .class_code = ClassCode::Form,
                   .caption = "SEGNI ZODIACALI",
                   .rect = Rect{5175, 3825, 4110, 4350},
                   .back_colour = kDarkNavy,
                   .icon = pictures.icon,
                   .link_topic = "Form1",
                   .max_button = false},
        .controls = {
            Button("Command13", "CHIUDI", 2760, 3720, 12),
            Button("Command12", R"(DAL 21\1     AL    19\2)", 1440, 2520, 11),
            Button("Command11", R"(DAL 20\2     AL    20\3)", 2760, 2520, 10),
            Button("Command10", R"(DAL 22\12   AL    20\1)", 120, 2520, 9),
            Button("Command9", R"(DAL 23\11   AL    21\12)", 2760, 1920, 8),
            Button("Command8", R"(DAL 23\10   AL    22\11)", 1440, 1920, 7),
            Button("Command7", R"(DAL 23\9     AL    22\10)", 120, 1920, 6),
            Button("Command6", R"(DAL 24\8     AL    22\9)", 2760, 1320, 5),
            Button("Command5", R"(DAL 23\7     AL    23\8)", 1440, 1320, 4),
            Button("Command4", R"(DAL 22\6     AL    22\7)", 120, 1320, 3),
            Button("Command3", R"(DAL 21\5     AL    21\6)", 2760, 720, 2),
            Button("Command2", R"(DAL 21\4     AL    20\5)", 1440, 720, 1),
            Button("Command1", R"(DAL 21\3     AL    20\4)", 120, 720, 0),
            Label("Label3", std::nullopt, Rect{120, 3720, 2535, 495}, kRed, 15),
            Tile("Image18", 2880, 4200, tile),
            Tile("Image17", 1440, 4200, tile),
            Tile("Image16", 0, 4200, tile),
            Label("Label2", "SEGNO ZODICALE", Rect{120, 3120, 3855, 495}, kBlue, 14),
            Label("Label1", "DATA DI NASCITA", Rect{120, 120, 3855, 495}, kBlue, 13),
            Tile("Image12", 1440, 3360, tile),
            Tile("Image8", 2880, 3360, tile),
            Tile("Image4", 0, 3360, tile),
            Tile("Image15", 2880, 2520, tile),
            Tile("Image14", 1440, 2520, tile),
            Tile("Image13", 0, 2520, tile),
            Tile("Image11", 2880, 1680, tile),
            Tile("Image10", 1440, 1680, tile),
            Tile("Image9", 0, 1680, tile),
            Tile("Image7", 2880, 840, tile),
            Tile("Image6", 1440, 840, tile),
            Tile("Image5", 0, 840, tile),
            Tile("Image3", 2880, 0, tile),
            Tile("Image2", 1440, 0, tile),
            Tile("Image1", 0, 0, tile),
        },
    };
}

}  // namespace korvale
