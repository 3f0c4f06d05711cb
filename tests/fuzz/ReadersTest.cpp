/*
 * Feeds each named reader 300 damaged copies of its own seeds and stops that reader's test at the
 * first one that makes it throw.
 */
#include "fuzz/Readers.h"

#include "fuzz/Damage.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The brief, repeatable form of tests/long/fuzz.
class Readers : public testing::TestWithParam<const char*> {};

TEST_P(Readers, SurviveDamagedInput) {
    constexpr size_t Rounds = 300;
    AllowErrors();
    Random dice(1);
    const auto reader = Reader::Create(GetParam());
    const std::vector<std::string> seeds = reader->Seeds();
    for (size_t round = 0; round < Rounds; ++round) {
        // Takes the seeds in turn, so with 3 of them round 4 damages seeds[1]; an empty list would
        // divide by zero.
        std::string input = seeds[round % seeds.size()];
        // About a fifth of the spoilt lines are dropped in favour of overwriting one random byte,
        // which needs a non-empty seed.
        if (const auto spoilt = WithLastLineSpoilt(input, dice); spoilt && dice.NextDouble() < 0.8) input = *spoilt;
        else input[dice.NextBits() % input.size()] = static_cast<char>(dice.NextBits());
        ASSERT_NO_THROW(reader->Read(input)) << input;
    }
}

// The parameter doubles as the test's name suffix, so it must stay alphanumeric and unique.
INSTANTIATE_TEST_SUITE_P(, Readers,
                         testing::Values("save", "table", "reply", "request", "frame", "link", "chat", "guild",
                                         "friend", "bingo", "mail"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orvale
