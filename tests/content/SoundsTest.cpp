/*
 * Synthesizes the clips of the audio manager and checks that they are neither too loud nor nearly
 * silent, that they begin and end at about the same level, and that no two have the same samples.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/sounds/Sounds.h"
#include "core/AudioManager.h"
#include "support/TestWorld.h"

namespace {

using namespace content;

TEST(Sounds, EveryClipIsItsOwnAndNoneClipsOrClicks) {
    test::TestWorld world;
    const AudioManager& a = *MakeAudioManager()->Get<AudioManager>();
    // Listed by hand, so a new field has to be added here to be tested. moneyCollect is a list and
    // is appended whole.
    std::vector<AudioClip> clips{
        a.mainMusic,    a.newItem, a.upgrade,         a.coin,       a.pop,           a.breathe,    a.upgradeVac,
        a.click,        a.jetSki,  a.moneyBill,       a.lostObject, a.newItem2,      a.gemCollect, a.carEngine,
        a.carExplosion, a.clean,   a.collectAllMoney, a.zoom,       a.vacuumWorking, a.vacuumEnd,  a.breakWood,
        a.poof,         a.bell,    a.countDown,       a.washEnd};
    clips.insert(clips.end(), a.moneyCollect.begin(), a.moneyCollect.end());

    std::set<std::vector<float>> distinct;
    for (const AudioClip& clip : clips) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name);
        const std::vector<float> samples = clip->synthesize();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.6f; }));
        // This and the next check need at least one sample.
        EXPECT_GT(std::ranges::max(samples), 0.05f);
        // Played once it starts and ends in silence; looped, its end meets its start.
        EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
        EXPECT_TRUE(distinct.insert(samples).second);
    }
    EXPECT_GE(a.mainMusic->seconds, 30);
}

}  // namespace
