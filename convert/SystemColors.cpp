#include "convert/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace {
struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr auto A = QPalette::Active;
constexpr auto I = QPalette::Inactive;
constexpr auto D = QPalette::Disabled;

// The nearest palette role for each system colour number; 25 has no name.
constexpr std::array<std::optional<PaletteEntry>, 31> kRoles {{
    PaletteEntry {A, QPalette::Button},          // 0 scroll bar
    PaletteEntry {A, QPalette::Window},          // 1 desktop
    PaletteEntry {A, QPalette::Highlight},       // 2 active caption
    PaletteEntry {I, QPalette::Highlight},       // 3 inactive caption
    PaletteEntry {A, QPalette::Window},          // 4 menu
    PaletteEntry {A, QPalette::Base},            // 5 window
    PaletteEntry {A, QPalette::Shadow},          // 6 window frame
    PaletteEntry {A, QPalette::WindowText},      // 7 menu text
    PaletteEntry {A, QPalette::Text},            // 8 window text
    PaletteEntry {A, QPalette::HighlightedText}, // 9 caption text
    PaletteEntry {A, QPalette::Button},          // 10 active border
    PaletteEntry {I, QPalette::Button},          // 11 inactive border
    PaletteEntry {A, QPalette::Mid},             // 12 application work space
    PaletteEntry {A, QPalette::Highlight},       // 13 highlight
    PaletteEntry {A, QPalette::HighlightedText}, // 14 highlight text
    PaletteEntry {A, QPalette::Button},          // 15 button face
    PaletteEntry {A, QPalette::Dark},            // 16 button shadow
    PaletteEntry {D, QPalette::Text},            // 17 gray text
    PaletteEntry {A, QPalette::ButtonText},      // 18 button text
    PaletteEntry {I, QPalette::HighlightedText}, // 19 inactive caption text
    PaletteEntry {A, QPalette::Light},           // 20 button highlight
    PaletteEntry {A, QPalette::Shadow},          // 21 3D dark shadow
    PaletteEntry {A, QPalette::Midlight},        // 22 3D light
    PaletteEntry {A, QPalette::ToolTipText},     // 23 info text
    PaletteEntry {A, QPalette::ToolTipBase},     // 24 info background
    std::nullopt,                                // 25
    PaletteEntry {A, QPalette::Link},            // 26 hot light
    PaletteEntry {A, QPalette::Highlight},       // 27 gradient active caption
    PaletteEntry {I, QPalette::Highlight},       // 28 gradient inactive caption
    PaletteEntry {A, QPalette::Highlight},       // 29 menu highlight
    PaletteEntry {A, QPalette::Window},          // 30 menu bar
}};
} // namespace

QColor SystemColor(int number)
{
    if (number < 0 || number >= static_cast<int>(kRoles.size()) || !kRoles[number])
        return QColor(0, 0, 0);
    const PaletteEntry entry = *kRoles[number];
    return QGuiApplication::palette().color(entry.group, entry.role);
}
