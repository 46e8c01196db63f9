#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/render/display.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/sensible_player.h"
#include "playtest/trials/trial.h"

namespace playtest {
namespace {

/// In KiB. The heap shows a small leak long before the resident size does.
struct Memory {
    double resident = 0;
    double heap = 0;

    static Memory Measure() {
        double pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        const struct mallinfo2 allocated = mallinfo2();
        return {pages * getpagesize() / 1024,
                static_cast<double>(allocated.uordblks + allocated.hblkhd) / 1024};
    }
};

/// The parameter says whether each level is also painted, which fills the caches of pictures but
/// hides the game's own memory under the graphics driver's.
class LongSession : public GameFixture, public testing::WithParamInterface<bool> {
protected:
    Memory PlayThrough(int lastLevel) {
        Hands hands(*game);
        while (Now().level <= lastLevel) {
            SensiblePlayer(hands).WinLevel();
            if (GetParam()) engine::Display::Get().Screenshot();
            TakeLog(engine::log::Level::Info);
            TakeSounds();
            TakeAnalytics();
        }
        return Memory::Measure();
    }
};

TEST_P(LongSession, MemoryStaysLevel) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds freed memory back";
#endif
    // By level 60 every level file has been read.
    const int early = TrialSize(60, 100);
    const int late = TrialSize(90, 500);
    Start();

    const Memory before = PlayThrough(early);
    const Memory after = PlayThrough(late);

    Report("{}, after levels {} and {}: {:.0f} and {:.0f} KiB resident, {:.0f} and {:.0f} KiB heap",
           GetParam() ? "painted" : "unpainted", early, late, before.resident, after.resident,
           before.heap, after.heap);
    EXPECT_LE(after.resident, before.resident * 1.1);
    EXPECT_LE(after.heap, before.heap * 1.1);
}

INSTANTIATE_TEST_SUITE_P(Painted, LongSession,
                         testing::ValuesIn(TrialSize<std::vector<bool>>({false}, {false, true})),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
