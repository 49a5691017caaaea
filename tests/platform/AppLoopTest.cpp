// Loading, modal loops and the end of the program, as the screens rely on them.
#include "platform/headless/Harness.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

TEST(AppLoopTest, LoadRunsTheLoadHandlerOnceAndGivesTheLoadedForm) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        // Loading the same form type twice gives the same object and runs its load handler once,
        // so the journal holds one entry.
        FirstForm& a = app.load<FirstForm>(app, journal);
        FirstForm& b = app.load<FirstForm>(app, journal);
        EXPECT_EQ(&a, &b);
        a.show();
        app.run();
    });
    EXPECT_EQ(journal, (Journal{"first load"}));
    // The first form is still loaded and shown, so the program goes on.
    EXPECT_FALSE(harness.programEnded());
}

TEST(AppLoopTest, CodeAfterAModalShowRunsWhenThatFormUnloads) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.show();
        first.button.on_click = [&] {
            SecondForm& second = app.load<SecondForm>(app, journal);
            // showModal does not return until the second form unloads, so the note below is
            // written after "second unload".
            second.showModal();
            first.note("after modal");
        };
        app.run();
    });
    // The click returns while the modal form is open, with the first form's handler waiting inside
    // showModal.
    harness.click(harness.app().find<FirstForm>()->button);
    EXPECT_EQ(journal.back(), "second load");
    // This handler can only be set now, because the second form exists only once the first click
    // loaded it.
    harness.app().find<SecondForm>()->button.on_click = [&] {
        harness.app().find<SecondForm>()->unload();
    };
    harness.click(harness.app().find<SecondForm>()->button);
    EXPECT_EQ(journal,
              (Journal{"first load", "second load", "second unload", "first after modal"}));
}

class ThirdForm : public JournalForm {
public:
    ThirdForm(App& app, Journal& journal) : JournalForm(app, journal, "third") {}
};

// Opens the second form modally from the first form's button, after the button's own step.
void openSecondFromFirst(Harness& harness, Journal& journal, std::function<void(App&)> before) {
    // before is captured by copy because the handler outlives this function's frame: the modal
    // form it opens is still shown after this function returns.
    harness.start([&journal, before](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.show();
        first.button.on_click = [&app, &journal, before] {
            before(app);
            app.load<SecondForm>(app, journal).showModal();
        };
        app.run();
    });
    // The click runs before and then opens the second form modally; the harness gets control back
    // with that form still open.
    harness.click(harness.app().find<FirstForm>()->button);
}

TEST(AppLoopTest, AModalFormIsOwnedByTheWindowThatTookInputWhenItOpened) {
    Harness harness;
    Journal journal;
    openSecondFromFirst(harness, journal, [](App&) {});
    const FormId first = harness.app().find<FirstForm>()->id();
    SecondForm& second = *harness.app().find<SecondForm>();
    // The first form had input when the second opened, so it becomes the owner; the same rule
    // gives the third form the second as owner.
    EXPECT_EQ(second.owner(), first);

    second.button.on_click = [&harness, &journal] {
        harness.app().load<ThirdForm>(harness.app(), journal).showModal();
    };
    harness.click(second.button);
    EXPECT_EQ(harness.app().find<ThirdForm>()->owner(), second.id());
}

TEST(AppLoopTest, AModalFormOpenedWhenItsOpenerHasLeftTheScreenStandsAlone) {
    Harness harness;
    Journal journal;
    // The first form is hidden before the modal opens, so the second form gets no owner.
    openSecondFromFirst(harness, journal, [](App& app) { app.find<FirstForm>()->hide(); });
    EXPECT_EQ(harness.app().find<SecondForm>()->owner(), std::nullopt);
}

TEST(AppLoopTest, OnlyTheModalFormTakesInputWhileOtherFormsTimersFire) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.show();
        first.setKeyPreview(true);
        first.timer.setEnabled(true);
        SecondForm& second = app.load<SecondForm>(app, journal);
        second.setKeyPreview(true);
        second.showModal();
    });
    // Load entries are dropped, so only what the events below cause is compared.
    journal.clear();
    harness.click(harness.app().find<FirstForm>()->button);
    harness.keyDown('A');
    harness.advanceMs(100);
    // While the second form is modal, the click on the first form and the first form's key preview
    // are ignored, but the first form's timer still fires within the 100 ms.
    EXPECT_EQ(journal, (Journal{"second down 65/0", "first tick"}));
}

TEST(AppLoopTest, EndLeavesEveryModalLoopAndRunsNothingFurther) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.show();
        first.button.on_click = [&] {
            app.load<SecondForm>(app, journal).showModal();
            first.note("after modal");
        };
        app.run();
    });
    harness.click(harness.app().find<FirstForm>()->button);
    harness.app().find<SecondForm>()->button.on_click = [&] {
        // end() is called from inside a nested modal loop.
        harness.app().end();
    };
    harness.click(harness.app().find<SecondForm>()->button);
    EXPECT_TRUE(harness.programEnded());
    EXPECT_TRUE(harness.endedAtOnce());
    // Neither unload handlers nor the code after showModal run, and the program ends at once.
    EXPECT_EQ(journal, (Journal{"first load", "second load"}));
}

TEST(AppLoopTest, TheProgramEndsWhenItsLastFormUnloads) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.button.on_click = [&] {
            first.unload();
        };
        first.show();
        app.run();
    });
    harness.click(harness.app().find<FirstForm>()->button);
    EXPECT_TRUE(harness.programEnded());
    // Unloading the last form ends the program too, but not at once as end() does.
    EXPECT_FALSE(harness.endedAtOnce());
}

TEST(AppLoopTest, AHandlerGoesOnAfterItsOwnFormIsUnloaded) {
    Harness harness;
    Journal journal;
    harness.start([&](App& app) {
        FirstForm& first = app.load<FirstForm>(app, journal);
        first.show();
        first.button.on_click = [&] {
            SecondForm& second = app.load<SecondForm>(app, journal);
            // The first form is unloaded while its own handler is still running; the handler then
            // goes on into a modal loop for the second form.
            first.unload();
            second.showModal();
            first.note("still here");
        };
        app.run();
    });
    harness.click(harness.app().find<FirstForm>()->button);
    EXPECT_EQ(harness.app().find<FirstForm>(), nullptr);
    harness.app().find<SecondForm>()->button.on_click = [&] {
        harness.app().find<SecondForm>()->unload();
    };
    harness.click(harness.app().find<SecondForm>()->button);
    // After the second form unloads, the handler resumes and its note is still recorded; with no
    // form left, the program ends.
    EXPECT_EQ(journal.back(), "first still here");
    EXPECT_TRUE(harness.programEnded());
}

} // namespace
