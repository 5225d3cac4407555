/*
 * Carries the size and pen between the settings file and the page's values, replacing on load what
 * the controls or the canvas could not take.
 */
#include "freedraw/FreeDrawOptions.h"

#include "freedraw/CanvasSizeLimit.h"
#include "freedraw/FreeDrawSettings.h"
#include "platform/IniFile.h"

void FreeDrawOptions::Load(const IniFile &ini)
{
    using namespace FreeDrawSettings;
    // Out of range means the default, not the nearest bound: 40000 gives 60, not 32767.
    Width = InRangeOr(ini.ReadInteger(Section, WidthKey, DefaultWidth), 0, MaxExtent, DefaultWidth);
    Height = InRangeOr(ini.ReadInteger(Section, HeightKey, DefaultHeight), 0, MaxExtent, DefaultHeight);
    // A size typed but never applied is stored too; too large, it would stop every start.
    if (!CanvasSizeFits(Width, Height)) {
        // Both sides go back together, since each alone was in range.
        Width = DefaultWidth;
        Height = DefaultHeight;
    }
    PenIndex = InRangeOr(ini.ReadInteger(Section, PenKey, DefaultPenIndex), 0, PenCount - 1, DefaultPenIndex);
}

void FreeDrawOptions::Save(IniFile &ini) const
{
    using namespace FreeDrawSettings;
    ini.WriteBatch([&] {
        ini.WriteInteger(Section, WidthKey, Width);
        ini.WriteInteger(Section, HeightKey, Height);
        ini.WriteInteger(Section, PenKey, PenIndex);
    });
}
