// Small forms for testing the window system on its own, without the game.
#pragma once

#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/Utf8.h"

#include <string>
#include <vector>

// A form that writes down the events it sees in a shared journal.
class JournalForm : public platform::Form {
public:
    // Twips are 15 to a pixel. The form is 300 by 200 pixels, `button` sits at pixel (10, 10) and
    // `other` at (10, 60), each 100 by 30. The timer's interval is 100, which the timer tests read
    // as milliseconds.
    JournalForm(platform::App& app, std::vector<std::string>& journal, std::string name)
        : Form(app, name), journal(journal), button(*this, {150, 150, 1500, 450}, "OK"),
          other(*this, {150, 900, 1500, 450}, "Other"), timer(*this, 100) {
        setWidth(300 * 15);
        setHeight(200 * 15);
        // The tab order puts `button` first, and the routing tests rely on it holding the focus
        // when the form is shown.
        setTabOrder({&button, &other});
        button.on_click = [this] {
            note("click");
        };
        other.on_click = [this] {
            note("other");
        };
        timer.on_timer = [this] {
            note("tick");
        };
    }

    void onLoad() override { note("load"); }
    void onUnload() override { note("unload"); }
    // The shift value is a bit set. The tests see 4 for Alt and 5 for Alt+Shift.
    void onKeyDown(int keyCode, int shift) override {
        note("down " + std::to_string(keyCode) + "/" + std::to_string(shift));
    }
    void onKeyPress(char32_t character) override {
        note("press " + std::to_string(static_cast<int>(character)));
    }
    void onComposition(std::u32string_view text) override {
        note("compose [" + platform::utf8Of(text) + "]");
    }

    // Each entry starts with the form's name, so two forms writing to one journal can be told
    // apart.
    void note(const std::string& what) { journal.push_back(name() + " " + what); }

    // The journal is held by reference, so the caller's vector must outlive the form.
    std::vector<std::string>& journal;
    platform::Button button;
    platform::Button other;
    platform::Timer timer;
};

// FirstForm and SecondForm differ only in the name they put in front of each journal entry.
class FirstForm : public JournalForm {
public:
    FirstForm(platform::App& app, std::vector<std::string>& journal)
        : JournalForm(app, journal, "first") {}
};

class SecondForm : public JournalForm {
public:
    SecondForm(platform::App& app, std::vector<std::string>& journal)
        : JournalForm(app, journal, "second") {}
};
