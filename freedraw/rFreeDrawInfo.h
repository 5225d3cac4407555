#pragma once

#include <QString>
#include <cstdint>

// One stroke point, made afresh by each mouse event on the canvas.
struct rFreeDrawInfo {
    int32_t X = 0; // pointer x in canvas pixels
    int32_t Y = 0; // pointer y in canvas pixels
    QString Text;  // the pen character, or one blank for the eraser
};
