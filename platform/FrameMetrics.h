// How thick a window's frame and title bar are: the outer sizes of the screens include them.
#pragma once

namespace platform {

enum class BorderStyle { None, FixedSingle, Thin };

struct FrameMetrics {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A fixed single border is 3 pixels on each side, a thin one 1; a title bar adds 18 at the top.
constexpr FrameMetrics frameMetrics(BorderStyle style, bool hasTitleBar) {
    const int border = style == BorderStyle::FixedSingle ? 3 : style == BorderStyle::Thin ? 1 : 0;
    const int titleBar = hasTitleBar ? 18 : 0;
    return FrameMetrics{border, border + titleBar, border, border};
}

} // namespace platform
