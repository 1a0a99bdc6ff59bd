// The fakes behave as the tests of every game rely on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>

#include "testing/Fakes.h"

using namespace plat;
using plat::testing::FakeServices;
using plat::testing::Prompt;

TEST(FakeDialogs, AnswersExpectedPromptsInOrderAndRecordsThem) {
    FakeServices fakes;
    fakes.dialogs.ExpectMsgBox(vbNo, "Você deseja salvar as alterações?");
    fakes.dialogs.ExpectInputBox("Ana");
    EXPECT_EQ(MsgBox("Você deseja salvar as alterações?", vbYesNoCancel | vbQuestion, "Zadorira"), vbNo);
    EXPECT_EQ(InputBox("Nome:", "Recordista"), "Ana");
    ASSERT_EQ(fakes.dialogs.Shown().size(), 2u);
    const Prompt& first = fakes.dialogs.Shown()[0];
    EXPECT_EQ(first.title, "Zadorira");
    EXPECT_EQ(MsgBoxIcon(first.flags), vbQuestion);
    EXPECT_EQ(MsgBoxButtons(first.flags), vbYesNoCancel);
    EXPECT_EQ(fakes.dialogs.Last().title, "Recordista");
}

TEST(FakeDialogs, UnexpectedPromptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            MsgBox("Ocorreu um erro inesperado!", vbCritical, "Erro");
        },
        "Unexpected MsgBox");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            fakes.dialogs.ExpectMsgBox(vbOK);
        },
        "never shown");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            fakes.dialogs.ExpectMsgBox(vbOK);
            InputBox("Nome:");
            MsgBox("x");
        },
        "while a MsgBox was expected");
}

TEST(FakeDialogs, ModalDriverActsOnTheWindow) {
    FakeServices fakes;
    QDialog dialog;
    dialog.setWindowTitle("Configurar");
    fakes.dialogs.ExpectModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Configurar");
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(ShowModal(&dialog, nullptr), QDialog::Accepted);
}

TEST(FakeRandom, PlaysTheScriptThenTheRuntimeSequence) {
    FakeServices fakes;
    fakes.random.Script({0.25f});
    EXPECT_FLOAT_EQ(Rnd(), 0.25f);
    // The runtime's generator from its initial state.
    EXPECT_NEAR(Rnd(), 0.7055475, 1e-6);
    EXPECT_NEAR(Rnd(), 0.5334240, 1e-6);
    EXPECT_NEAR(Rnd(), 0.5795186, 1e-6);
}

TEST(FakeClock, SleepMovesTimeAndWrapsAtMidnight) {
    FakeServices fakes;
    fakes.clock.SetTimeOfDay(86399.5);
    const auto before = fakes.clock.MonotonicMs();
    Sleep(1000);
    EXPECT_NEAR(Timer(), 0.5f, 1e-3);
    EXPECT_EQ(fakes.clock.MonotonicMs() - before, 1000);
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>{1000});
}

TEST(FakeTimers, TickOnlyWhenEnabledWithAnInterval) {
    FakeServices fakes;
    int a = 0, b = 0;
    TimerControl ta([&] { ++a; });
    TimerControl tb([&] { ++b; });
    ta.SetInterval(20);
    ta.SetEnabled(true);
    tb.SetEnabled(true);  // no interval: the runtime's timer does not run
    fakes.timers.Advance(100);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    ta.SetEnabled(false);
    fakes.timers.Advance(100);
    EXPECT_EQ(a, 5);
}

TEST(FakeTimers, ATickMayStopItsOwnTimer) {
    FakeServices fakes;
    int ticks = 0;
    TimerControl t;
    t.SetOnTimer([&] {
        if (++ticks == 3) t.SetEnabled(false);
    });
    t.SetInterval(350);
    t.SetEnabled(true);
    fakes.timers.Advance(5000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
}

TEST(FakeSettings, KeysAndSectionsIgnoreCaseAndCanFail) {
    FakeServices fakes;
    SaveSetting("Zambrix Zoz", "Zadorira", "Cor 1, 1", "255");
    EXPECT_EQ(GetSetting("zambrix zoz", "ZADORIRA", "cor 1, 1", "0"), "255");
    EXPECT_EQ(GetSetting("Zambrix Zoz", "Zadorira", "Outra", "x"), "x");
    DeleteSetting("Zambrix Zoz", "Zadorira");
    EXPECT_EQ(GetSetting("Zambrix Zoz", "Zadorira", "Cor 1, 1", "0"), "0");
    fakes.settings.failReads = true;
    EXPECT_THROW(GetSetting("Zambrix Zoz", "Zadorira", "x"), plat::Error);
}
