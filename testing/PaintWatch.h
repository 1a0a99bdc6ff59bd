// What the screen shows of a window's pictures when a message box opens: a box waits for the player, and
// whatever was drawn into a picture but not yet painted stays off the screen until the box is answered.
#pragma once

#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

#include "testing/Fakes.h"

namespace plat {
class PictureBox;
}

namespace plat::testing {

// Keeps a copy of the picture's image as of its last paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(PictureBox& picture);
    ~PaintWatch() override;
    // The last paint showed the image as it is now.
    bool UpToDate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox& picture_;
    QImage painted_;
};

// Fake dialogs that, as each message box opens, note whether every watched picture is painted up to date; they
// install themselves in place of the fakes' dialogs for their lifetime.
class ScreenCheckingDialogs : public FakeDialogs {
public:
    explicit ScreenCheckingDialogs(std::vector<PictureBox*> pictures);
    ~ScreenCheckingDialogs() override;
    int MsgBox(const QString& prompt, int flags, const QString& title) override;
    // One entry per message box: true when every watched picture was on screen as drawn.
    std::vector<bool> upToDate;

private:
    std::vector<std::unique_ptr<PaintWatch>> watches_;
    Dialogs* previous_ = nullptr;
};

}  // namespace plat::testing
