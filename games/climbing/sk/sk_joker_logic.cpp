/*
 * Builds constant rule tables and hands them to the shared joker-link class, so the towns differ
 * in data and not in code. Tables derive from one another by copying and overriding at compile
 * time: the two-joker sets start from the header's LiShui and LongYou rules, XinChang from
 * ShengZhou. The factory at the end picks the class by town and mode.
 */
#include "games/climbing/sk/sk_joker_logic.h"
#include "games/climbing/sk/joker_link_logic_impl.h"

// The header declares this instantiation extern, so the template's members are emitted here for
// every user of the header.
template class JokerLinkLogic<SKGameLogic>;

// ---- The rule sets ----

namespace {

constexpr SKJokerRuleSet WithBothJokersWild(SKJokerRuleSet rules) {
    rules.smallJokerWild = true;
    return rules;
}

constexpr const SKJokerRuleSet& kLiShui = kSKLiShuiRules;
constexpr const SKJokerRuleSet& kLongYou = kSKLongYouRules;

// Fields left out keep their defaults, such as at most 3 wild jokers in a hinted bomb.
constexpr SKJokerRuleSet kShengZhou{
    .smallJokerWild = true,
    .singleLink = false,
    .tripleLinkMin = 2,
    .triplePair = true,
    .threeKings = false,
    .fourKingsLevel = 8,
    .bombLevelCap = 8,
    .bombLinkType = false,
    .bombLinkMinCards = 10,
    .bombLinkMinValues = 2,
    .bothJokersPair = false,
    .lowReading = SKJokerRuleSet::kLowEvenSplit,
    .sameSizeBombNeedsHigherValue = true,
    .fourKingsTieStands = true,
    .hint = SKJokerRuleSet::kHintTriplePair,
};

constexpr SKJokerRuleSet MakeTwoLiShui() {
    SKJokerRuleSet rules = WithBothJokersWild(kLiShui);
    rules.hint = SKJokerRuleSet::kHintJokerLinks;
    return rules;
}

// LongYou's rules with both jokers wild, keeping LiShui's size of bomb link and no cap on bombs.
constexpr SKJokerRuleSet MakeTwoLongYou() {
    SKJokerRuleSet rules = WithBothJokersWild(kLongYou);
    // With no cap a bomb of 12 cards has level 12, not 10. LongYou's low reading stays in force.
    rules.bombLevelCap = 0;
    rules.bombLinkMinCards = 10;
    rules.bombLinkMinValues = 2;
    rules.bothJokersPair = false;
    return rules;
}

constexpr SKJokerRuleSet MakeXinChang() {
    SKJokerRuleSet rules = kShengZhou;
    // Four kings now tie with a bomb of level 7 instead of 8.
    rules.fourKingsLevel = 7;
    return rules;
}

constexpr SKJokerRuleSet kTwoLiShui = MakeTwoLiShui();
constexpr SKJokerRuleSet kTwoLongYou = MakeTwoLongYou();
constexpr SKJokerRuleSet kXinChang = MakeXinChang();

} // namespace

// The base keeps a reference to the table, not a copy, so each table passed must have static
// storage; a temporary would dangle.
SKLogicWithJokerLiShui::SKLogicWithJokerLiShui() : SKJokerLinkLogic(kLiShui) {}
SKLogicWithJokerLongYou::SKLogicWithJokerLongYou() : SKJokerLinkLogic(kLongYou) {}
SKLogicWithJokerQuZhou::SKLogicWithJokerQuZhou() : SKJokerLinkLogic(kLongYou) {}
SKLogicWithJokerShengZhou::SKLogicWithJokerShengZhou() : SKJokerLinkLogic(kShengZhou) {}
SKLogicWithJokerTwoLiShui::SKLogicWithJokerTwoLiShui() : SKJokerLinkLogic(kTwoLiShui) {}
SKLogicWithJokerTwoLongYou::SKLogicWithJokerTwoLongYou() : SKJokerLinkLogic(kTwoLongYou) {}
SKLogicWithJokerTwoQuZhou::SKLogicWithJokerTwoQuZhou() : SKJokerLinkLogic(kTwoLongYou) {}
SKLogicWithJokerXinChang::SKLogicWithJokerXinChang() : SKJokerLinkLogic(kXinChang) {}

std::unique_ptr<SKGameLogic> CreateSKGameLogic(uint8_t town, uint32_t mode) {
    switch (town) {
    // The mode is not read for this town or XinChang, so even mode 0 yields a rule set.
    case kSKTownShengZhou:
        return std::make_unique<SKLogicWithJokerShengZhou>();
    case kSKTownXinChang:
        return std::make_unique<SKLogicWithJokerXinChang>();
    case kSKTownQuZhou:
        if (mode == 1) return std::make_unique<SKLogicWithJokerQuZhou>();
        if (mode == 2) return std::make_unique<SKLogicWithJokerTwoQuZhou>();
        return nullptr;
    case kSKTownLiShui:
        if (mode == 1) return std::make_unique<SKLogicWithJokerLiShui>();
        if (mode == 2) return std::make_unique<SKLogicWithJokerTwoLiShui>();
        return nullptr;
    case kSKTownLongYou:
        if (mode == 1) return std::make_unique<SKLogicWithJokerLongYou>();
        if (mode == 2) return std::make_unique<SKLogicWithJokerTwoLongYou>();
        return nullptr;
    default:
        return nullptr;
    }
}
