// The last painted image of a picture, and message boxes that check it.
#include "testing/PaintWatch.h"

#include <QEvent>

#include "platform/PictureBox.h"

namespace plat::testing {

PaintWatch::PaintWatch(PictureBox& picture) : picture_(picture) {
    // Nothing counts as painted before the first paint seen.
    picture_.installEventFilter(this);
}

PaintWatch::~PaintWatch() { picture_.removeEventFilter(this); }

bool PaintWatch::UpToDate() const { return painted_ == picture_.Image(); }

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &picture_ && event->type() == QEvent::Paint) painted_ = picture_.Image().copy();
    return false;
}

ScreenCheckingDialogs::ScreenCheckingDialogs(std::vector<PictureBox*> pictures) {
    for (PictureBox* p : pictures) watches_.push_back(std::make_unique<PaintWatch>(*p));
    previous_ = Current().dialogs;
    Current().dialogs = this;
}

ScreenCheckingDialogs::~ScreenCheckingDialogs() { Current().dialogs = previous_; }

int ScreenCheckingDialogs::MsgBox(const QString& prompt, int flags, const QString& title) {
    bool all = true;
    for (const auto& w : watches_) all = all && w->UpToDate();
    upToDate.push_back(all);
    return FakeDialogs::MsgBox(prompt, flags, title);
}

}  // namespace plat::testing
