// Where only the big joker is wild, the small joker is a plain card of value 16 and joins no bomb link.
#include "tests/games/climbing_sk/rule_sets.h"
#include "tests/games/climbing_sk/sk_cards.h"

#include <gtest/gtest.h>

using namespace sktest;
using T = SKGameLogic;

namespace {

TEST(SKPlainSmallJoker, JoinsNoBombLink) {
    const struct {
        const char* rules;
        const char* cards;
        uint8_t type;
    } cases[] = {
        {"LiShui", "5 5 5 5 6 6 6 6 7 7 7 SJ BJ", T::kTypeInvalid},
        {"LiShui", "5 5 5 5 6 6 6 6 7 7 7 BJ", T::kTypeBombLink},
        {"LongYou", "5 5 5 5 6 6 6 6 7 7 7 SJ BJ", T::kTypeInvalid},
        {"TwoLiShui", "5 5 5 5 6 6 6 6 7 7 SJ BJ", T::kTypeBombLink},
    };
    for (const auto& c : cases) {
        const auto logic = RuleSet(c.rules);
        const Cards cards = Sorted(Parse(c.cards));
        tagBombElemSK elem;
        EXPECT_EQ(logic->GetCardType(cards.data(), N(cards), elem), c.type) << c.rules << ": " << c.cards;
    }
}

} // namespace
