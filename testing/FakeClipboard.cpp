// The in-memory clipboard of the tests.
#include "testing/FakeClipboard.h"

namespace plat::testing {

void FakeClipboard::Clear() {
    ++clears;
    pending_ = {};
    content = {};
}

void FakeClipboard::SetContent(const ClipboardContent& c) {
    pending_ = c;
    content = c;
    history.push_back(c);
}

}  // namespace plat::testing
