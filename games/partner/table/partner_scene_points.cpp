// Points taken in tricks: each seat's score cards and points, the two sides' totals, the flying points,
// the level animations of the other side, and the partner becoming known.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/settings.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;

// Returns the last index whose threshold is reached, so the thresholds need to ascend. With 0, 40
// and 80, a score of 50 gives level 1. Index 0 is also the answer when no threshold is reached.
// Both the count and the array size bound the loop.
int LevelOf(const TableSettings& s, int points) {
    int level = 0;
    for (int i = 0; i < s.scoreLevelCount && i < static_cast<int>(s.scoreLevels.size()); ++i)
        if (points >= s.scoreLevels[static_cast<size_t>(i)]) level = i;
    return level;
}

} // namespace

// Until the partner is known only the banker counts as the banker's side, so the partner's points
// go to the others for the time being.
bool PartnerTableScene::InBankerSide(uint16_t chair) const {
    return chair == m_bBankerChair || (m_bPartnerChair != kNoChairByte && chair == m_bPartnerChair);
}

// Computed from the kept score cards each time, so there is no separate total that could drift
// from them. A chair outside the table has 0 points.
int PartnerTableScene::SeatPoints(uint16_t chair) const {
    if (chair >= m_Settings.seats) return 0;
    return m_GameLogic.GetScore(m_bScoreCards[chair].data(), m_bScoreCount[chair]);
}

// Adds up all seats anew on each call. That is why points taken earlier by the partner change
// sides as soon as m_bPartnerChair is set.
void PartnerTableScene::SidePoints(int& banker, int& others) const {
    banker = 0;
    others = 0;
    for (uint16_t chair = 0; chair < m_Settings.seats; ++chair)
        (InBankerSide(chair) ? banker : others) += SeatPoints(chair);
}

// Shows the points as a number that pops and bursts at the start position. With fly it then moves
// to the target while shrinking; without it, it vanishes on the spot after about half a second.
void PartnerTableScene::ShowDefenAnima(bool fly, int points) {
    auto* label =
        gx::ui::TextAtlas::create("+" + std::to_string(points), Path("/res/defen.png"), 132, 125, "+");
    if (!label) return;
    const gx::Vec2 start(m_Settings.pointsFlight.startX, 435);
    label->setPosition(start);
    addChild(label, 100);
    const std::string burst = Path("/animations/204");
    const std::string sound = Path("/sound/getscore.mp3");
    // The action runs after this method has ended, so the paths and the position are captured by
    // value.
    auto* hit = gx::CallFunc::create([this, burst, sound, start] {
        RunAtionIn(this, burst.c_str(), start, 1.0f, 0.f, 0.1f, false, gx::Vec2(-1, -1));
        Global().PlayGameSound(sound.c_str());
    });
    if (!fly) {
        label->runAction(gx::Sequence::create(gx::DelayTime::create(0.2f), gx::ScaleTo::create(0.1f, 0.8f),
                                              hit, gx::DelayTime::create(0.2f), gx::RemoveSelf::create(),
                                              nullptr));
        return;
    }
    const gx::Vec2 target(m_Settings.pointsFlight.targetX, m_Settings.pointsFlight.targetY);
    const std::string land = Path("/animations/203");
    auto* landed = gx::CallFunc::create([this, land, target] {
        RunAtionIn(this, land.c_str(), target, 0.7f, 0.f, 0.1f, false, gx::Vec2(-1, -1));
    });
    // The steps take 0.2, 0.1, 0.1 and 0.5 seconds, so the number lands after about 0.9 seconds.
    // The landing effect must follow the Spawn, which ends when both move and shrink are done.
    label->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.2f), gx::ScaleTo::create(0.1f, 0.8f), hit, gx::DelayTime::create(0.1f),
        gx::Spawn::create(gx::MoveTo::create(0.5f, target), gx::ScaleTo::create(0.5f, 0.2f), nullptr), landed,
        gx::RemoveSelf::create(), nullptr));
}

// Splits each total into three digit labels: 85 gives 0, 8 and 5. Only the last three digits have
// a place, so thousands would not show.
void PartnerTableScene::ShowSideDigits(int64_t banker, int64_t others) {
    static const int kPlace[] = {100, 10, 1};
    for (int i = 0; i < 3; ++i) {
        SetText(Seek(Format("AtlasLabel_Z_Score_%d", i).c_str()), std::to_string(banker / kPlace[i] % 10));
        SetText(Seek(Format("AtlasLabel_X_Score_%d", i).c_str()), std::to_string(others / kPlace[i] % 10));
    }
}

bool PartnerTableScene::OnSubGetScore(const void* data, uint16_t size) {
    const auto take = msg::ReadGetScore(m_Settings, data, size);
    if (!take) return false;
    const uint16_t seat = take->seat;
    // Limits the stored cards to the free slots: with 24 slots and 22 in use, only 2 of 5 new
    // cards are kept.
    const uint8_t room = static_cast<uint8_t>(m_Settings.scoreSlots - m_bScoreCount[seat]);
    const uint8_t n = static_cast<uint8_t>(std::min<size_t>(take->cards.size(), room));
    std::copy(take->cards.begin(), take->cards.begin() + n,
              m_bScoreCards[seat].begin() + m_bScoreCount[seat]);
    m_bScoreCount[seat] = static_cast<uint8_t>(m_bScoreCount[seat] + n);
    const uint16_t view = ViewOf(seat);
    if (view == kNoChair) return true;
    SetText(SeatPart(view, "Score_Num"), std::to_string(SeatPoints(seat)));
    // Counts this message's cards alone, for the flying number, while the seat label above shows
    // the seat's total.
    const int points = m_GameLogic.GetScore(take->cards.data(), static_cast<uint8_t>(take->cards.size()));

    ShowPointMarks(*take);

    // Passed on as the fly flag: points taken outside the banker's side are the ones that fly.
    const bool outside = !InBankerSide(seat);
    int bankerPoints = 0;
    int otherPoints = 0;
    SidePoints(bankerPoints, otherPoints);
    // The sides are summed after the new cards were stored, so these totals include them. The
    // returned flag decides whether the level step below runs.
    const bool levelStep = ShowTakenPoints(*take, outside, points, bankerPoints, otherPoints);

    const tagUserInfo* me = Global().GetMyUserInfo();
    if (levelStep) {
        const int level = LevelOf(m_Settings, otherPoints);
        const int rise = level - m_nScoreLevel;
        const bool ownBanker = me && InBankerSide(me->wChairID);
        int animation = 0;
        if (m_Settings.onlyFirstLevelAnimates) {
            if (m_nScoreLevel == 0 && level >= 1) animation = ownBanker ? 214 : 211;
        } else if (rise >= 1) {
            // A jump of several levels uses 210, the first level 211 and a later single step 212.
            // For a viewer on the banker's side 3 is added, giving 213, 214 and 215.
            animation = rise > 1 ? 210 : m_nScoreLevel == 0 ? 211 : 212;
            if (ownBanker) animation += 3;
        }
        // The level only ever rises here. If the others' total falls because the partner became
        // known, reaching the same level again causes no second animation.
        if (rise >= 1 && (!m_Settings.onlyFirstLevelAnimates || animation != 0)) m_nScoreLevel = level;
        if (animation != 0 && me) {
            const std::string folder = Path("/animations/") + std::to_string(animation);
            const std::string sound = Path("/sound/po.mp3");
            // Waits a second so the level animation comes after the number of ShowDefenAnima has
            // landed.
            scheduleOnce(
                [this, folder, sound](float) {
                    RunAtionIn(this, folder.c_str(), gx::Vec2(667, 435), 1.5f, 0.f, 0.1f, false,
                               gx::Vec2(-1, -1));
                    Global().PlayGameSound(sound.c_str());
                },
                1.0f, "partner_level");
        }
    }

    // The counter goes up with each handled take, not with each game, and this block ends once it
    // reaches 3.
    if (m_nFirstGame <= 2) {
        if (m_Settings.firstGamesShowPointsTip) {
            auto* tool = new gx::Sprite();
            tool->init();
            tool->setTexture(Path("/res/lefttool.png"));
            tool->autorelease();
            tool->setPosition(667, 375);
            tool->setScale(0.1f);
            addChild(tool, 100);
            tool->runAction(gx::Sequence::create(gx::ScaleTo::create(0.2f, 1.0f), gx::DelayTime::create(2.5f),
                                                 gx::RemoveSelf::create(), nullptr));
            RunAtionIn(this, Path("/animations/201").c_str(), gx::Vec2(170, 615), 1.0f, 0.f, 0.3f, false,
                       gx::Vec2(-1, -1));
            ++m_nFirstGame;
            // In this branch the counter is saved only when it passes 2; the other branch saves
            // every step.
            if (m_nFirstGame > 2) gx::Settings::instance().setIntegerForKey(m_strFirstKey, m_nFirstGame);
        } else {
            ++m_nFirstGame;
            gx::Settings::instance().setIntegerForKey(m_strFirstKey, m_nFirstGame);
        }
    }
    return true;
}

// The message is a single byte, the partner's seat. Empty data, a seat outside the table or a seat
// without a user returns false and leaves the state unchanged.
bool PartnerTableScene::OnSubFindInfor(const void* data, uint16_t size) {
    if (!data || size < 1) return false;
    const uint8_t seat = *static_cast<const uint8_t*>(data);
    if (seat >= m_Settings.seats) return false;
    const tagUserInfo* user = Global().GetTableUser(seat);
    if (!user) return false;
    m_GameLogic.SetFindStatus(true);
    // Has to be set before ShowPartnerFound, which sums the sides through InBankerSide and would
    // otherwise show the old split.
    m_bPartnerChair = seat;
    ShowPartnerFound(seat, *user);
    return true;
}

// Returning true makes OnSubGetScore go on to the level animations after the number and the digits
// are shown.
bool PartnerTableScene::ShowTakenPoints(const msg::GetScore&, bool outside, int points, int bank,
                                        int others) {
    ShowDefenAnima(outside, points);
    ShowSideDigits(bank, others);
    return true;
}

// No new points arrive here; the digits are redrawn because the partner's earlier points now
// belong to the banker's side.
void PartnerTableScene::ShowPartnerFound(uint8_t seat, const tagUserInfo&) {
    const uint16_t view = ViewOf(seat);
    if (view == kNoChair) return;
    int bankerPoints = 0;
    int otherPoints = 0;
    SidePoints(bankerPoints, otherPoints);
    ShowSideDigits(bankerPoints, otherPoints);
}

} // namespace partner
