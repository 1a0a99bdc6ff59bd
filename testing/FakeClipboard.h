// A clipboard in memory for tests: what was put on it, and how often it was cleared.
#pragma once

#include <vector>

#include "platform/Clipboard.h"

namespace plat::testing {

class FakeClipboard : public ClipboardService {
public:
    void Clear() override;
    ClipboardContent Content() const override { return content; }
    void SetContent(const ClipboardContent& content) override;

    ClipboardContent content;
    int clears = 0;
    // Every content the clipboard held, in order.
    std::vector<ClipboardContent> history;
};

}  // namespace plat::testing
