// The ruler: the play area's scale for the stage and every mark drawn on the ruler's body.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/RulerMarks.h"
#include "playfield/RulerScale.h"

using namespace platform;

namespace {

constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kRed = rgb(255, 0, 0);
// Heights in the play area: its top edge, and the ruler's top edge where measuring starts.
constexpr double kTopEdge = 312;
constexpr double kRulerTop = 0;

} // namespace

void frmInv::SetRulerScale() {
    const int16_t stage = g().gStage;
    const RulerScale scale = rulerScale(stage, drawingWidth(), mPxPerMm);
    picMain.setScale(scale.left, kTopEdge, scale.width, -picMain.clientHeight());
    mImgOffset = scale.imgOffset;
    DrawRuler();
    if (stage == 1 || stage == 2) {
        // The red band the child measures from, 2 mm wide down the whole play area, and the
        // ruler's zero at its inner edge.
        const double bottom = picMain.scaleTop() + picMain.scaleHeight();
        picMain.drawBox(-2, kTopEdge, 0, bottom, kRed);
        picMain.drawLine(0, kRulerTop, 0, bottom, kBlack);
    }
}

void frmInv::DrawRuler() {
    const int16_t stage = g().gStage;
    const double k = mPxPerMm;
    const RulerMarks marks = rulerMarks(stage, picMain.scaleLeft(), picMain.scaleWidth());
    const double end = marks.end;
    const double cmLine = -8 * k;

    // The legend hangs 3 pixels below the centimetre ticks, one centimetre wide, next to the
    // zero; in the mirrored stage its left edge is the 10-mm mark.
    lbl1cm.setTop(cmLine - 3);
    lbl1cm.setWidth(10);
    lbl1cm.setLeft(stage == 2 ? 10 : 1 / k);

    for (int x = 1; x <= marks.lastMm; ++x) {
        picMain.drawLine(x, kRulerTop, x, -4 * k, kBlack);
    }
    picMain.drawLine(0, -4 * k, end, -4 * k, kBlack);
    for (int x = 5; x <= marks.last5Mm; x += 5) {
        picMain.drawLine(x, kRulerTop, x, -5 * k, kBlack);
    }
    picMain.drawLine(0, -5 * k, end, -5 * k, kBlack);
    for (int x = 10; x <= marks.lastCm; x += 10) {
        picMain.drawLine(x, kRulerTop, x, cmLine, kBlack);
    }
    picMain.drawLine(0, cmLine, end, cmLine, kBlack);
    for (int x = 50; x <= marks.last50Mm; x += 50) {
        drawRulerDot(x, cmLine - 2);
    }
    for (int x = 100; x <= marks.last100Mm; x += 100) {
        picMain.drawArc(x, cmLine, 2.5, 180, 360, kBlack);
        picMain.drawArc(x, cmLine, 4, 180, 360, kBlack);
        picMain.drawLine(x, cmLine - 7, x, cmLine - 25, picMain.foreColor());
        drawRulerDot(x - 5.5, cmLine - 2);
        drawRulerDot(x + 5.5, cmLine - 2);
        drawRulerDot(x, -13 * k - 2);
        drawRulerDot(x, -16 * k - 2);
    }
    picMain.drawLine(0, cmLine - 41, end, cmLine - 41, kBlack);
}

void frmInv::drawRulerDot(double x, double y) {
    picMain.drawCircle(x, y, 0.8, kRed);
    // The arcs shade the dot's upper left rim as seen on the screen, in the mirrored stage too:
    // the canvas counts angles on the screen, whichever way the ruler runs.
    picMain.drawArc(x, y, 0.8, 50, 170, kBlack);
    picMain.drawArc(x, y, 0.5, 50, 170, kBlack);
}
