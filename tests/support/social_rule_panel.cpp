/*
 * Each panel copies s_players when it is built, so a test must set the count before the panel is
 * made.
 */
#include "tests/support/social_rule_panel.h"

#include "core/state/game_kinds.h"

namespace qmtest {

int SocialRulePanel::s_players = 4;
int SocialRulePanel::s_saves = 0;
int SocialRulePanel::s_made = 0;

SocialRulePanel::SocialRulePanel() : m_players(s_players) { ++s_made; }

bool registerSocialRulePanel(unsigned short kind) { return game_kinds::registerPanel<SocialRulePanel>(kind); }

} // namespace qmtest
