#pragma once
// The eight SK rule sets by name, for tables of cases that name the rule set each case runs under.
#include "games/climbing/sk/sk_joker_logic.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace sktest {

inline std::unique_ptr<SKJokerLinkLogic> RuleSet(const std::string& name) {
    if (name == "LiShui") return std::make_unique<SKLogicWithJokerLiShui>();
    if (name == "LongYou") return std::make_unique<SKLogicWithJokerLongYou>();
    if (name == "QuZhou") return std::make_unique<SKLogicWithJokerQuZhou>();
    if (name == "ShengZhou") return std::make_unique<SKLogicWithJokerShengZhou>();
    if (name == "TwoLiShui") return std::make_unique<SKLogicWithJokerTwoLiShui>();
    if (name == "TwoLongYou") return std::make_unique<SKLogicWithJokerTwoLongYou>();
    if (name == "TwoQuZhou") return std::make_unique<SKLogicWithJokerTwoQuZhou>();
    if (name == "XinChang") return std::make_unique<SKLogicWithJokerXinChang>();
    throw std::invalid_argument("no rule set " + name);
}

inline const char* const kAllRuleSets[] = {"LiShui",    "LongYou",    "QuZhou",    "ShengZhou",
                                           "TwoLiShui", "TwoLongYou", "TwoQuZhou", "XinChang"};

} // namespace sktest
