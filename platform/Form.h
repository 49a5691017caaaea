// A screen: a window with a frame, a drawing area, controls, timers and the events it handles.
#pragma once

#include "platform/FrameMetrics.h"
#include "platform/InputEvent.h"
#include "platform/Surface.h"
#include "platform/Units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class App;
class Control;
class Timer;

class Form : public Surface {
public:
    Form(App& app, std::string name);
    ~Form() override;

    App& app() const { return app_; }
    const std::string& name() const { return name_; }
    FormId id() const { return id_; }

    // The events a screen handles.
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual void onKeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void onKeyPress(char32_t /*character*/) {}
    // What an input method is composing now, replacing what it composed before (empty: the
    // composition ended); only for a form that takes composed text.
    virtual void onComposition(std::u32string_view /*text*/) {}

    // Lifecycle, as the window system offers it.
    void show();
    void showModal();
    void hide();
    void unload();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    // The window a modal form was shown over and stays above, when there was one on screen.
    std::optional<FormId> owner() const { return owner_; }

    // The window: caption, frame, outer place and size in twips.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    void setBorderStyle(BorderStyle style);
    void setControlBox(bool on) { controlBox_ = on; }
    bool controlBox() const { return controlBox_; }
    // Alt+F4 and the window system's close request close a window with a close button, and a
    // window without one that is made closable by Alt+F4; other windows only see the key.
    void setClosableByAltF4(bool on) { closableByAltF4_ = on; }
    bool closable() const { return controlBox_ || closableByAltF4_; }
    void setShowInTaskbar(bool on) { showInTaskbar_ = on; }
    bool showInTaskbar() const { return showInTaskbar_; }
    void setIcon(PictureRef icon) { icon_ = std::move(icon); }
    const PictureRef& icon() const { return icon_; }
    bool hasTitleBar() const { return !caption_.empty() || controlBox_; }
    FrameMetrics frame() const { return frameMetrics(borderStyle_, hasTitleBar()); }

    double left() const { return leftTwips_; }
    double top() const { return topTwips_; }
    double width() const { return widthTwips_; }
    double height() const { return heightTwips_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    Rect outerPixels() const;
    // The window system moved the window's inner area to x, y on the screen: the form's place
    // follows, so that it tells where the window really is.
    void followWindowTo(int x, int y);

    Form& owningForm() override { return *this; }
    int clientWidth() const override;
    int clientHeight() const override;

    // Keys: with key preview the form's own handlers see every key first.
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }
    // The name entry takes composed text from an input method; other screens take raw keys.
    void setTakesComposedText(bool on) { takesComposedText_ = on; }
    bool takesComposedText() const { return takesComposedText_; }
    // Where in the inner area the text goes, so that an input method opens its conversion
    // list just below it.
    void setTextInputArea(Rect area) { textInputArea_ = area; }
    const Rect& textInputArea() const { return textInputArea_; }

    // Focus and the order in which Tab moves it.
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
    Control* focused() const { return focused_; }
    void setFocus(Control& control);
    void focusFirst();
    void moveFocus(int direction);

    void invalidate();
    Canvas render() const;

private:
    friend class App;
    friend class Timer;

    App& app_;
    std::string name_;
    FormId id_;
    std::string caption_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    bool controlBox_ = false;
    bool closableByAltF4_ = false;
    bool showInTaskbar_ = true;
    PictureRef icon_;
    double leftTwips_ = 0;
    double topTwips_ = 0;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    bool keyPreview_ = false;
    bool takesComposedText_ = false;
    Rect textInputArea_;
    bool loaded_ = false;
    bool visible_ = false;
    std::optional<FormId> owner_;
    std::vector<Control*> tabOrder_;
    Control* focused_ = nullptr;
    std::vector<Timer*> timers_;
};

} // namespace platform
