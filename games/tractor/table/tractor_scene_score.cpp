// Points of the tricks and their animations, the score cards, the heart-five marks, the grab-bottom
// score, the balance panel with its clock and buttons, and the three-deck table's XianShang.
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/plist.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// Shows points and results: the tricks' scores, the heart-five marks, the bottom's score and the
// final balance. Trick and grab-bottom messages are parsed, kept in members or written to digits,
// and either animated or set directly. The grab steps run as a chain of timers under one key and
// stop once m_nGamePhase leaves PHASE_GRAB; ResetBalancePanel cancels them. The balance fills one
// row per seat and, where a countdown applies, starts a one-second clock that ends in leaving or a
// reset table. Heart marks and score-card slots use their visibility as state, so later calls look
// at it to find a free place.
std::string Amount(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, value > 0 ? "+%lld" : "%lld", value);
    return text;
}

constexpr const char* kBalanceKey = "clock_balance";
// All three grab-bottom steps use this key, one at a time, so a single unschedule ends whichever
// is waiting.
constexpr const char* kGrabKey = "tractor_grab";
// Slots per colour. InsertScoreCards passes over a further score card of a colour once all six are
// taken.
constexpr int kScoreCardSlots = 6;
constexpr int kScoreHintTag = 7001;
constexpr int kPointerStopTag = 7002;
constexpr int kResultVoiceTag = 7003;
const gx::Color3B kGreyPanel(191, 191, 191);

// The high four bits are the colour, the low four the value: 0x1D is colour 1, value 13 and
// counts, 0x45 has colour 4 and does not. The colour limit also keeps InsertScoreCards within the
// first four rows of its slot table.
bool ScoreCard(uint8_t card) {
    const int value = card & 0x0F;
    return (card >> 4) < 4 && (value == 5 || value == 10 || value == 13);
}

} // namespace

// Builds a hidden sprite and its animation from numbered pictures, the count coming from Frames in
// the plist: a count of 3 loads pictures 1 to 3 of the stem. Null means no usable frames, and
// *animate is then left unwritten, so callers may use it only with a sprite. The sprite stays
// hidden until the caller's sequence shows it.
gx::Sprite* TractorTableScene::FrameSprite(const std::string& plistStem, const std::string& pictureStem,
                                           float delay, gx::FiniteTimeAction** animate) const {
    const std::string base = m_Settings.folder;
    const gx::ValueMap info = gx::getValueMapFromFile(base + plistStem + ".plist");
    const auto frames = info.find("Frames");
    const int count = frames == info.end() ? 0 : frames->second.asInt();
    // A missing Frames entry gives 0 and ends here; the upper bound keeps a bad count from loading
    // thousands of pictures.
    if (count <= 0 || count > 1000) return nullptr;
    gx::Animation* animation = gx::Animation::create();
    for (int i = 1; i <= count; ++i)
        animation->addSpriteFrameWithFile(base + pictureStem + std::to_string(i) + ".png");
    animation->setDelayPerUnit(delay);
    gx::Sprite* sprite = gx::Sprite::create(base + pictureStem + "1.png");
    if (!sprite || animation->getFrames().empty()) return nullptr;
    sprite->setVisible(false);
    *animate = gx::Animate::create(animation);
    return sprite;
}

// Splits a total over three digit fields: 125 gives 1, 2 and 5. The top field takes up to two
// digits, so 1205 gives 12, 0 and 5.
void TractorTableScene::WriteSideDigits(uint32_t bankerPoints, uint32_t playerPoints) {
    gx::Node* gamble = m_pGamble;
    auto write = [&](const char* stem, uint32_t v) {
        SetText(Seek(gamble, (std::string(stem) + "2").c_str()), std::to_string(v / 100 % 100));
        SetText(Seek(gamble, (std::string(stem) + "1").c_str()), std::to_string(v / 10 % 10));
        SetText(Seek(gamble, (std::string(stem) + "0").c_str()), std::to_string(v % 10));
    };
    // A total of 0 is not written, so the digits already on the table stay.
    if (bankerPoints != 0) write("num_bankerscore", bankerPoints);
    if (playerPoints != 0) write("num_plyerscore", playerPoints);
}

// Takes one total per chair, indexed by chair, and writes it at the seat ViewOf gives. Chairs
// without that text node are passed over.
void TractorTableScene::UpdateScoreGet(const uint32_t* chairPoints, uint32_t bankerPoints,
                                       uint32_t playerPoints) {
    for (int c = 0; c < m_nChairCount; ++c)
        if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(SeatPart(ViewOf(c), "get_score")))
            atlas->setProperty(std::to_string(chairPoints[c]), Picture("num_getScore.png"), 22, 29, "+");
    WriteSideDigits(bankerPoints, playerPoints);
}

// Two paths lead out of the message. A quiet update or one without a scorer just writes totals and
// marks; otherwise sounds and animations play, and the totals are written while they are still
// running. Zero points never touch the totals on either path.
bool TractorTableScene::OnSubTurnScore(const void* data, uint16_t size) {
    msg::TurnScore score;
    if (!msg::ReadTurnScore(data, size, m_Settings.shape, m_nChairCount, score)) return false;
    const tagUserInfo* scorer = TableUser(score.scorer);
    auto breakVoice = [&] {
        if (scorer) Global().PlayGameSound((VoiceFolder(scorer->cbGender != 0) + "breakHeart5.mp3").c_str());
    };
    // Without a scorer there is nothing to animate: the totals and marks are written as a quiet update's.
    if (score.quiet || score.scorer == -1) {
        if (score.points != 0) UpdateScoreGet(score.chairPoints, score.bankerPoints, score.playerPoints);
        if (score.heartFiveBroken) {
            breakVoice();
            UpdateHeart5Break(score.first, score.second);
        }
        return true;
    }
    if (score.heartFiveBroken) {
        breakVoice();
        // Per-chair tables carry one count per chair in both arrays; other tables use entry 0 of
        // each, with the scorer telling which of the two applies.
        if (m_Settings.shape.turnScore.heartPerChair) {
            for (int c = 0; c < m_nChairCount; ++c) {
                if (c == m_wBankerChair) continue;
                // The two counts go in separate calls because PlayBreakHeart5Ani looks at second
                // only when first is 0.
                if (score.first[c] != 0) PlayBreakHeart5Ani(c, score.first[c], 0);
                if (score.second[c] != 0) PlayBreakHeart5Ani(c, 0, score.second[c]);
            }
        } else {
            PlayBreakHeart5Ani(score.scorer, score.first[0], score.second[0]);
        }
    }
    if (score.points == 0) return true;
    PlayScoreGetAni(score.scorer, score.points, score.level);
    const bool seesCards = !IsLookon() || m_bAllowLookon;
    // The hint is skipped once m_bScoreHintShown is set, and it needs gambleKey to be 0;
    // OnSubBalance writes 1 there, so the hint is for a player who has not yet seen a balance.
    if (seesCards && !m_bScoreHintShown &&
        gx::Settings::instance().getIntegerForKey(m_Settings.gambleKey, 0) == 0) {
        PlayScoreCardBtnAni();
        if (gx::Node* hint = Seek(m_pPlayers, "board_hintscorecards")) {
            // Drops a hint still counting down, or its late Hide would cut the new three seconds
            // short.
            hint->stopAllActionsByTag(kScoreHintTag);
            gx::Action* action = gx::Sequence::create(gx::Show::create(), gx::DelayTime::create(3.f),
                                                      gx::Hide::create(), nullptr);
            action->setTag(kScoreHintTag);
            hint->runAction(action);
        }
    }
    m_bScoreHintShown = true;
    UpdateScoreGet(score.chairPoints, score.bankerPoints, score.playerPoints);
    return true;
}

// Layers up to four effects on the table: smoke and number at once, a ray if the banker did not
// score, and a break effect for a level above 0. All carry kTurnEffectTag, so they can be found
// together, and a picture set that fails to load just drops its own effect.
void TractorTableScene::PlayScoreGetAni(int scorer, uint32_t points, uint32_t level) {
    if (!m_pPlayers) return;
    const gx::Size& size = m_pPlayers->getContentSize();
    const gx::Vec2 centre(size.width / 2, size.height / 2);
    gx::FiniteTimeAction* animate = nullptr;
    if (gx::Sprite* smoke = FrameSprite(m_Settings.smokeStem, m_Settings.smokeStem, 0.2f, &animate)) {
        smoke->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        smoke->setPosition(centre);
        smoke->setTag(kTurnEffectTag);
        m_pPlayers->addChild(smoke, 2);
        smoke->runAction(
            gx::Sequence::create(gx::Show::create(), animate, gx::RemoveSelf::create(), nullptr));
    }
    const bool bankerScored = scorer == m_wBankerChair;
    gx::Node* gamble = m_pGamble;
    const gx::Vec2 at = gamble ? gamble->getPosition() : gx::Vec2();
    const float h = gamble ? gamble->getContentSize().height : 0.f;
    if (gx::ui::TextAtlas* number = gx::ui::TextAtlas::create("+" + std::to_string(points),
                                                              Picture("num_turnscore.png"), 131, 125, "+")) {
        number->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        number->setPosition(centre);
        number->setTag(kTurnEffectTag);
        m_pPlayers->addChild(number, 2);
        number->runAction(gx::Sequence::create(
            gx::ScaleTo::create(0.2f, 1.2f), gx::DelayTime::create(0.1f), gx::ScaleTo::create(0.2f, 0.7f),
            gx::DelayTime::create(0.1f),
            bankerScored
                ? nullptr
                : gx::Spawn::create(gx::ScaleTo::create(0.4f, 0.1f),
                                    gx::MoveTo::create(0.4f, gx::Vec2(at.x + 60.f, at.y + h / 2)), nullptr),
            bankerScored ? nullptr : gx::DelayTime::create(0.2f), gx::RemoveSelf::create(), nullptr));
    }
    // The number's steps for a scorer other than the banker take 0.2 + 0.1 + 0.2 + 0.1 + 0.4 + 0.2
    // = 1.2 seconds. The ray waits the same 1.2, so it appears at the number's goal as the number
    // goes.
    if (!bankerScored)
        if (gx::Sprite* ray = FrameSprite(m_Settings.rayStem, m_Settings.rayStem, 0.1f, &animate)) {
            ray->setAnchorPoint(gx::Vec2(0.5f, 0.f));
            ray->setPosition(at.x + 60.f, at.y);
            ray->setTag(kTurnEffectTag);
            m_pPlayers->addChild(ray, 2);
            ray->runAction(gx::Sequence::create(gx::DelayTime::create(1.2f), gx::Show::create(), animate,
                                                gx::DelayTime::create(0.2f), gx::RemoveSelf::create(),
                                                nullptr));
        }
    Global().PlayGameSound(Sound("Common/getscore.mp3").c_str());
    if (level == 0) return;
    // Level 1 uses index 0, level 2 index 1, and 3 or more index 2; level 0 has returned already.
    const int index = level >= 3 ? 2 : static_cast<int>(level) - 1;
    const char* stem =
        IsMyChair(m_wBankerChair) ? m_Settings.bankerLevelStems[index] : m_Settings.otherLevelStems[index];
    if (gx::Sprite* broken = FrameSprite(stem, stem, 0.1f, &animate)) {
        broken->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        broken->setPosition(centre);
        broken->setTag(kTurnEffectTag);
        m_pPlayers->addChild(broken, 2);
        const std::string effect = Sound("Common/break_effect.mp3");
        // The sound sits inside the sequence to start with the picture after 1.7 seconds; the path
        // is captured by value because this function has returned by then.
        broken->runAction(
            gx::Sequence::create(gx::DelayTime::create(1.7f), gx::Show::create(),
                                 gx::CallFunc::create([effect] { Global().PlayGameSound(effect.c_str()); }),
                                 animate, gx::DelayTime::create(0.2f), gx::RemoveSelf::create(), nullptr));
    }
}

// Puts each 5, 10 and 13 of the four side colours into the first hidden slot of its colour.
// Visibility is the only record of a used slot, so equal cards take slots of their own, and
// calling twice with the same cards adds them twice.
void TractorTableScene::InsertScoreCards(const uint8_t* cards, uint8_t count) {
    for (int i = 0; i < count; ++i) {
        if (!ScoreCard(cards[i])) continue;
        const int colour = cards[i] >> 4, value = cards[i] & 0x0F;
        for (int s = 0; s < kScoreCardSlots; ++s) {
            gx::Node* slot = m_pScoreCardSlot[colour][s];
            if (!slot || slot->isVisible()) continue;
            char picture[32];
            std::snprintf(picture, sizeof picture, "scard/%d_%d.png", colour, value);
            if (auto* image = dynamic_cast<gx::ui::ImageView*>(slot)) image->loadTexture(picture);
            slot->setVisible(true);
            break;
        }
    }
    SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), !IsLookon() || m_bAllowLookon);
}

// Runs three pointers in a loop of 1.5 seconds, each visible for a third: the first from 0 to 0.5,
// the second from 0.5 to 1, the third from 1 to 1.5. The step lists must keep the same total
// length or the pointers drift apart.
void TractorTableScene::PlayScoreCardBtnAni() {
    gx::Node* gamble = m_pGamble;
    if (!gamble) return;
    auto forever = [](gx::Node* node, std::vector<gx::FiniteTimeAction*> steps) {
        if (!node) return;
        node->stopAllActions();
        node->runAction(gx::RepeatForever::create(gx::Sequence::create(steps)));
    };
    forever(ScorePointer(1), {gx::Show::create(), gx::DelayTime::create(0.5f), gx::Hide::create(),
                              gx::DelayTime::create(1.f)});
    forever(ScorePointer(2), {gx::DelayTime::create(0.5f), gx::Show::create(), gx::DelayTime::create(0.5f),
                              gx::Hide::create(), gx::DelayTime::create(0.5f)});
    forever(ScorePointer(3), {gx::DelayTime::create(1.f), gx::Show::create(), gx::DelayTime::create(0.5f),
                              gx::Hide::create()});
    // An older ten-second stop would end the new run early, so it goes first.
    gamble->stopAllActionsByTag(kPointerStopTag);
    gx::Action* stop = gx::Sequence::create(gx::DelayTime::create(10.f), gx::CallFunc::create([this] {
                                                for (int i = 1; i <= 3; ++i)
                                                    if (gx::Node* p = ScorePointer(i)) {
                                                        p->stopAllActions();
                                                        p->setVisible(false);
                                                    }
                                            }),
                                            nullptr);
    stop->setTag(kPointerStopTag);
    gamble->runAction(stop);
}

// Opening the board answers the pointers, so they stop now; a stop still pending on m_pGamble
// later just repeats this.
void TractorTableScene::OnShowScoreCardsBtnClick() {
    Global().PlayGameSound(kButtonSound);
    Show(Seek(m_pPlayers, "board_outscorecards"), true);
    for (int i = 1; i <= 3; ++i)
        if (gx::Node* p = ScorePointer(i)) {
            p->stopAllActions();
            p->setVisible(false);
        }
}

// Shows a mark now or after a delay. An empty picture keeps the one it has. The delayed form is
// tagged so HideHeartMark can call it off, and until it fires the mark is not yet visible.
void TractorTableScene::ShowHeartMark(gx::Node* mark, const std::string& picture, float after) {
    if (!mark) return;
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark))
        if (!picture.empty()) image->loadTexture(picture);
    if (after <= 0.f) {
        mark->setVisible(true);
        return;
    }
    gx::Action* show = gx::Sequence::create(gx::DelayTime::create(after), gx::Show::create(), nullptr);
    show->setTag(kHeartMarkShowTag);
    mark->runAction(show);
}

// The pending show is stopped first; left running, it would bring the mark back after the hide.
void TractorTableScene::HideHeartMark(gx::Node* mark) {
    if (!mark) return;
    mark->stopAllActionsByTag(kHeartMarkShowTag);
    mark->setVisible(false);
}

// Plays a heart-five break: the mark is set to appear after one second, while the sprite plays and
// then flies to it. Per-chair tables use the marks at the given chair's seat and choose the
// picture by which count is set; other tables use those on m_pGamble. If the sprite cannot be
// built, the marks are still shown and the sound still plays.
void TractorTableScene::PlayBreakHeart5Ani(int chair, uint32_t first, uint32_t second) {
    if (!m_pPlayers) return;
    const gx::Size& size = m_pPlayers->getContentSize();
    gx::Vec2 target;
    gx::FiniteTimeAction* animate = nullptr;
    gx::Sprite* sprite = nullptr;
    float scale = 0.3f, wait = 0.2f;
    if (m_Settings.shape.turnScore.heartPerChair) {
        if (!(first == 1 || first == 2 || second == 1 || second == 2)) return;
        gx::Node* seat = Seat(ViewOf(chair));
        gx::Node* marks[2] = {Seek(seat, "breakHeart5_0"), Seek(seat, "breakHeart5_1")};
        // With both marks shown there is no place left, so not even the sound plays.
        if (!seat || (Shown(marks[0]) && Shown(marks[1]))) return;
        const uint32_t k = first != 0 ? first : second;
        const std::string picture = Picture(first != 0 ? "breakHeart5_1.png" : "breakHeart5_3.png");
        if (first != 0) {
            // Every frame of a first break is the first picture.
            const gx::ValueMap info = gx::getValueMapFromFile(std::string(m_Settings.folder) +
                                                              m_Settings.heartPlistStem + ".plist");
            const auto frames = info.find("Frames");
            const int count = frames == info.end() ? 0 : frames->second.asInt();
            gx::Animation* animation = gx::Animation::create();
            for (int i = 0; i < count && i < 1000; ++i)
                animation->addSpriteFrameWithFile(picture);
            animation->setDelayPerUnit(0.2f);
            sprite = gx::Sprite::create(picture);
            if (sprite && !animation->getFrames().empty()) {
                sprite->setVisible(false);
                animate = gx::Animate::create(animation);
            } else {
                sprite = nullptr;
            }
        } else {
            sprite = FrameSprite(m_Settings.heartPlistStem, m_Settings.heartPictureStem, 0.2f, &animate);
        }
        gx::Node* goal = nullptr;
        if (k == 1) {
            goal = Shown(marks[0]) ? marks[1] : marks[0];
            ShowHeartMark(goal, picture, 1.f);
        } else if (k == 2) {
            ShowHeartMark(marks[0], picture, 1.f);
            ShowHeartMark(marks[1], picture, 1.f);
            goal = marks[1];
        }
        // The mark's position is relative to its seat, so the seat's own position is added to get
        // a target for the sprite, which is a child of m_pPlayers.
        if (goal) target = goal->getPosition() + seat->getPosition();
        scale = 0.2f;
        wait = 0.6f;
    } else {
        sprite = FrameSprite(m_Settings.heartPlistStem, m_Settings.heartPictureStem, 0.2f, &animate);
        gx::Node* gamble = m_pGamble;
        const bool banker = chair == m_wBankerChair;
        // When the banker scored, the second count and the plyer marks apply; for another scorer
        // it is the first count and the banker marks. UpdateHeart5Break pairs them the same way.
        const uint32_t k = banker ? second : first;
        const char* stem = banker ? "plyerBreakHeart5_" : "bankerBreakHeart5_";
        const float halfWidth = gamble ? gamble->getContentSize().width / 2 : 0.f;
        target = gx::Vec2(-halfWidth, 0.f);
        if (gamble && (k == 1 || k == 2)) {
            // For a k of 2 the sprite flies to mark 1, and mark 0 is shown along with it.
            gx::Node* goal = Seek(gamble, (std::string(stem) + (k == 1 ? "0" : "1")).c_str());
            ShowHeartMark(goal, "", 1.f);
            if (k == 2) ShowHeartMark(Seek(gamble, (std::string(stem) + "0").c_str()), "", 1.f);
            if (goal) target = goal->getPosition() + gamble->getPosition() - gx::Vec2(halfWidth, 0.f);
        }
    }
    Global().PlayGameSound(Sound("Common/breakHeart5.mp3").c_str());
    if (!sprite) return;
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    sprite->setPosition(size.width / 2, 2 * size.height / 3);
    sprite->setTag(kTurnEffectTag);
    m_pPlayers->addChild(sprite, 2);
    sprite->runAction(gx::Sequence::create(
        gx::Show::create(), animate,
        gx::Spawn::create(gx::ScaleTo::create(0.4f, scale), gx::MoveTo::create(0.4f, target), nullptr),
        gx::DelayTime::create(wait), gx::RemoveSelf::create(), nullptr));
}

// Writes the marks directly from the counts, without animation. It only adds marks: a count of 0
// leaves them as they are, so taking one away needs HideHeartMark.
void TractorTableScene::UpdateHeart5Break(const uint32_t* first, const uint32_t* second) {
    if (!m_Settings.shape.turnScore.heartPerChair) {
        gx::Node* gamble = m_pGamble;
        auto side = [&](const char* stem, uint32_t k) {
            if (k == 1 || k == 2) Show(Seek(gamble, (std::string(stem) + "0").c_str()), true);
            if (k == 2) Show(Seek(gamble, (std::string(stem) + "1").c_str()), true);
        };
        side("plyerBreakHeart5_", second[0]);
        side("bankerBreakHeart5_", first[0]);
        return;
    }
    for (int c = 0; c < m_nChairCount; ++c) {
        if (c == m_wBankerChair) continue;
        gx::Node* seat = Seat(ViewOf(c));
        gx::Node* marks[2] = {Seek(seat, "breakHeart5_0"), Seek(seat, "breakHeart5_1")};
        if (!seat || (Shown(marks[0]) && Shown(marks[1]))) continue;
        for (const auto& [count, name] :
             {std::pair{first[c], "breakHeart5_1.png"}, std::pair{second[c], "breakHeart5_3.png"}}) {
            const std::string picture = Picture(name);
            if (count == 1) {
                // With no delay the mark is shown at once, so the next count already sees it:
                // first 1 and second 1 fill marks 0 and 1.
                ShowHeartMark(Shown(marks[0]) ? marks[1] : marks[0], picture, 0.f);
            } else if (count == 2) {
                ShowHeartMark(marks[0], picture, 0.f);
                ShowHeartMark(marks[1], picture, 0.f);
            }
        }
    }
}

// Closes the play and reveals the bottom. Tables without a grab-bottom node do it all at once; the
// others keep the last trick on the table and reveal the bottom in timed steps.
bool TractorTableScene::OnSubGrabBottomScore(const void* data, uint16_t size) {
    msg::GrabBottomScore grab;
    if (!msg::ReadGrabBottomScore(data, size, m_Settings.shape, m_nChairCount, grab)) return false;
    // Without the grab-bottom node the points are written at once and the last trick is not shown.
    const bool two = !m_Settings.grabScoreNode;
    Show(Seek(m_pPlayers, "board_outscorecards"), false);
    // Set before the timers are made, since each step checks it before acting.
    m_nGamePhase = PHASE_GRAB;
    for (const char* name : {"board_lastturn", "btn_lastturn", "btn_bottom"})
        Show(Seek(m_pPlayers, name), false);
    const bool held = grab.grabber == m_wBankerChair;
    if (const tagUserInfo* user = TableUser(grab.grabber))
        Global().PlayGameSound(
            (VoiceFolder(user->cbGender != 0) + (held ? "holdbottom.mp3" : "fetchbottom.mp3")).c_str());
    gx::Node* grabNode = Seek(m_pPlayers, "node_grabbottom");
    if (m_Settings.grabWords) {
        Show(Seek(grabNode, "word_holdbottom"), held);
        Show(Seek(grabNode, "word_grabbottom"), !held);
        Show(Seek(grabNode, "word_grabscore"), m_Settings.grabShowsScoreWord);
    }
    if (!two) {
        SetText(Seek(grabNode, "num_grabscore"), std::to_string(grab.grabScore));
        Show(Seek(grabNode, "num_grabscore"), true);
    }
    // Kept in members because on the timed path the digits are written only by the last step,
    // after grab is gone.
    m_dwBankerPoints = grab.bankerPoints;
    m_dwPlayerPoints = grab.playerPoints;
    m_HandCards.Clear();
    if (!two)
        for (int c = 0; c < m_nChairCount; ++c) {
            const int v = ViewOf(c);
            if (v >= 0) m_OutCards[v].SetCardDate(grab.cards[c], grab.counts[c], POKER_TABLE);
        }
    // With grabKeepsBankerBottom the banker keeps the bottom cards he already has; everyone else
    // takes the message's.
    if (!m_Settings.grabKeepsBankerBottom || !IsMyChair(m_wBankerChair))
        std::memcpy(m_cbBottomCard, grab.bottom, static_cast<size_t>(m_nBottomSize));
    SetNewBottomCards(true);
    Show(m_pTrustee, false);
    m_wCurrentChair = m_wBankerChair;
    auto clearTable = [this] { ClearTableRows(); };
    gx::Node* display = Seek(m_pPlayers, "board_bottom");
    if (two) {
        if (m_pPlayers) m_pPlayers->setColor(kGreyPanel);
        Show(display, true);
        clearTable();
        WriteSideDigits(m_dwBankerPoints, m_dwPlayerPoints);
        return true;
    }
    // A chain still waiting from before must not run beside the new one.
    unschedule(kGrabKey);
    // The steps nest, so their delays add up: the bottom shows at 1 second, its score cards rise
    // at 1.4 and the digits are written at 1.5. Each checks the phase again, because a balance may
    // have come in between.
    scheduleOnce(
        [this, clearTable, display, grabNode](float) {
            if (m_nGamePhase != PHASE_GRAB) return;
            if (m_pPlayers) m_pPlayers->setColor(kGreyPanel);
            Show(display, true);
            Show(grabNode, true);
            clearTable();
            scheduleOnce(
                [this, display](float) {
                    if (m_nGamePhase != PHASE_GRAB || !display) return;
                    for (int i = 0; i < m_nBottomSize; ++i)
                        if (ScoreCard(m_cbBottomCard[i]))
                            if (gx::Node* card = display->getChildByTag(i))
                                card->runAction(gx::MoveBy::create(1.f, gx::Vec2(0.f, 20.f)));
                    scheduleOnce(
                        [this](float) {
                            if (m_nGamePhase == PHASE_GRAB) WriteSideDigits(m_dwBankerPoints, m_dwPlayerPoints);
                        },
                        0.1f, kGrabKey);
                },
                0.4f, kGrabKey);
        },
        1.f, kGrabKey);
    return true;
}

// Hooks up the buttons and sets the look of an ordinary table. ResetBalancePanel runs before the
// score texts are set, because it gives them other pictures. For a friend room,
// OnSocketSubGameScene later switches the share, change and countdown nodes over.
void TractorTableScene::InitBalancePanel() {
    gx::Node* panel = m_pBalance;
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(panel)) widget->setSwallowTouches(false);
    if (panel) {
        panel->setLocalZOrder(m_Settings.balanceZOrder);
        Reordered(panel->getParent());
    }
    OnTouchEnd(Seek(panel, "btn_continue"), [this] { OnContinueBtnClick(); });
    OnTouchEnd(Seek(panel, "btn_quit"), [this] { OnQuitBtnClick(); });
    OnTouchEnd(Seek(panel, "btn_changetable"), [this] { OnChangeSitBtnClick(); });
    OnTouchEnd(Seek(panel, "btn_share"), [this] { OnShareBtnClick(); });
    OnTouchEnd(Seek(m_pPlayers, "btn_xianshang"), [this] { OnXianShangBtnClick(); });
    ResetBalancePanel();
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_bankerscore")))
        atlas->setProperty("0", Picture("balance_scorebanker.png"), 20, 26, "+");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_plyerscore")))
        atlas->setProperty("0", Picture("balance_scoreplyer.png"), 20, 26, "+");
    Show(Seek(panel, "btn_changetable"), true);
    Show(Seek(panel, "btn_share"), false);
    Show(Seek(panel, "count_down"), true);
    Show(Seek(panel, "word_sum"), false);
    for (int v = 0; v < m_nChairCount; ++v) {
        gx::Node* row = Seek(panel, Format("player%d", v).c_str());
        SetText(Seek(row, "num_privateSum"), "0");
        Show(Seek(row, "num_privateSum"), false);
    }
}

// The node that is shown and hidden as the balance: a named child where the table has one, else
// the whole panel.
gx::Node* TractorTableScene::BalanceBoard() {
    gx::Node* panel = m_pBalance;
    return m_Settings.balanceBoard ? Seek(panel, m_Settings.balanceBoard) : panel;
}

void TractorTableScene::ResetBalancePanel() {
    gx::Node* panel = m_pBalance;
    // The result's voice goes with the panel: the next hand does not hear the last one's.
    if (panel) panel->stopAllActionsByTag(kResultVoiceTag);
    // So do the grab-bottom score's steps.
    unschedule(kGrabKey);
    Show(BalanceBoard(), false);
    Show(Seek(panel, "titile_winlose"), false);
    if (m_Settings.balanceShowsBid) SetText(Seek(panel, "num_callscore"), "0");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_bankerscore")))
        atlas->setProperty("0", Picture("num_win.png"), 20, 26, "+");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_plyerscore")))
        atlas->setProperty("0", Picture("num_lose.png"), 20, 26, "+");
    SetText(Seek(panel, "num_basescore"), "0");
    Show(Seek(panel, "hint_guang"), false);
    Show(Seek(panel, "num_winlose"), false);
    Show(Seek(panel, "unit_winlose"), false);
    SetText(Seek(panel, "count_down"), std::to_string(m_nClockSetting[msg::CLOCK_BALANCE]));
    for (int v = 0; v < m_nChairCount; ++v) {
        gx::Node* row = Seek(panel, Format("player%d", v).c_str());
        Show(Seek(row, "icon_banker"), false);
        SetText(Seek(row, "nick"), "");
        for (const char* name : {"num_cardTai", "num_BreakHeart5Tai", "num_ThrowFailTai", "num_TotalTail"})
            SetText(Seek(row, name), "0");
        Show(Seek(row, "icon_bankrupt"), false);
        // In a friend room the sum runs on over the hands, so it is kept.
        if (!IsFriendRoom()) SetText(Seek(row, "num_privateSum"), "0");
    }
    Show(Seek(panel, "hint_bankrupt"), false);
}

// Shows the outcome in one of two ways: by a mark picked from the points, with a voice, or by the
// result's number, where 12 has a picture of its own.
void TractorTableScene::ShowBalanceResult(const msg::Balance& balance, gx::Node* panel) {
    const int me = GetMeChairID();
    gx::Node* mark = Seek(panel, "hint_guang");
    auto showMark = [&](const char* picture) {
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark)) image->loadTexture(Picture(picture));
        Show(mark, true);
    };
    if (m_Settings.balanceMarksByPoints) {
        const char* picture = nullptr;
        const char* voice = nullptr;
        // The first match wins, so 0 banker points with outcome 1 give guangL and never reach the
        // half-bid test.
        if (balance.capitulation) {
            picture = "icon_capitulation.png", voice = "bankerCapitulate.mp3";
        } else if (balance.outcome == 1 && balance.bankerPoints == 0) {
            picture = "icon_guangL.png", voice = "guangL.mp3";
        } else if (balance.outcome == 1 && balance.bid * 0.5 > balance.bankerPoints) {
            // The half is taken as a fraction: for a bid of 125, 62 points lie below 62.5 and
            // match, 63 do not.
            picture = "icon_guangS.png", voice = "guangS.mp3";
        } else if (balance.outcome == 0 && balance.bid > 119 && balance.playerPoints == 0) {
            picture = "icon_fullcontrol.png", voice = "fullControl.mp3";
        }
        if (picture) {
            showMark(picture);
            // The voice follows the own player's gender and waits two seconds; its tag lets
            // ResetBalancePanel cancel it.
            if (const tagUserInfo* user = TableUser(me); user && panel) {
                const std::string path = VoiceFolder(user->cbGender != 0) + voice;
                gx::Action* voiceLater = gx::Sequence::create(
                    gx::DelayTime::create(2.f),
                    gx::CallFunc::create([path] { Global().PlayGameSound(path.c_str()); }), nullptr);
                voiceLater->setTag(kResultVoiceTag);
                panel->runAction(voiceLater);
            }
        }
    } else if (balance.result == 12) {
        showMark("grade10.png");
    } else {
        gx::Node* number = Seek(panel, "num_winlose");
        if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(number))
            atlas->setProperty(std::to_string(balance.result), Picture("num_winlose.png"), 44, 55, "0");
        Show(number, true);
        Show(Seek(panel, "unit_winlose"), true);
    }
}

// Ends the hand: closes whatever stage is still open, fills the panel and, where it applies,
// starts the clock. A record that cannot be read changes nothing.
bool TractorTableScene::OnSubBalance(const void* data, uint16_t size) {
    msg::Balance balance;
    if (!msg::ReadBalance(data, size, m_Settings.shape, balance)) return false;
    if (m_Settings.balanceClosesSwapStage || m_Settings.shape.swapBeforeTrump ||
        m_nGamePhase == SwapPhase()) {
        CloseSwapBottomClock();
        Show(Seek(m_pSwapBottom, "hint_waitswap"), false);
        Show(m_pSwapBoard, false);
        if (!m_Settings.balanceKeepsXianShang) Show(Seek(m_pPlayers, "btn_xianshang"), false);
    }
    m_cbSceneStatus = kStatusFree;
    m_bBalanceReceived = true;
    Show(Seek(m_pPlayers, "board_bottom"), false);
    if (m_Settings.grabScoreNode) Show(Seek(m_pPlayers, "node_grabbottom"), false);
    gx::Node* panel = m_pBalance;
    Show(BalanceBoard(), true);
    // Also ends the grab-bottom chain: steps still waiting find another phase and return.
    m_nGamePhase = PHASE_BALANCE;
    m_HandCards.m_bBuryMode = false;

    if (m_Settings.balanceShowsBid) SetText(Seek(panel, "num_callscore"), std::to_string(balance.bid));
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_bankerscore")))
        atlas->setProperty(std::to_string(balance.bankerPoints), Picture("balance_scorebanker.png"), 20, 26,
                           "+");
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(Seek(panel, "num_plyerscore")))
        atlas->setProperty(std::to_string(balance.playerPoints), Picture("balance_scoreplyer.png"), 20, 26,
                           "+");
    gx::Node* base = Seek(panel, "num_basescore");
    SetText(base, std::to_string(balance.baseScore));
    if (!m_Settings.balanceBaseInFriendRooms) Show(base, !IsFriendRoom());

    const int me = GetMeChairID();
    // Without a valid own chair the total counts as 0, which leads to the even title and no sound.
    const long long own = me >= 0 && me < m_nChairCount ? balance.totals[me] : 0;
    const char* title = own > 0 ? "icon_win.png" : own < 0 ? "icon_lose.png" : EvenTitle();
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(Seek(panel, "titile_winlose")); image && title)
        image->loadTexture(Picture(title));
    Show(Seek(panel, "titile_winlose"), title != nullptr);
    if (own != 0)
        Global().PlayGameSound(Sound(own > 0 ? "Common/gamewin.mp3" : "Common/gamelose.mp3").c_str());
    ShowBalanceResult(balance, panel);

    for (int c = 0; c < m_nChairCount; ++c) {
        const tagUserInfo* user = TableUser(c);
        if (!user) {
            // A chair left empty shows nobody, not the player an earlier balance put in its row.
            gx::Node* row = Seek(panel, Format("player%d", ViewOf(c)).c_str());
            for (const char* mark : {"icon_banker", "icon_bankrupt"})
                Show(Seek(row, mark), false);
            for (const char* text :
                 {"nick", "num_cardTai", "num_ThrowFailTai", "num_BreakHeart5Tai", "num_TotalTail", "num_privateSum"})
                SetText(Seek(row, text), "");
            continue;
        }
        const int view = ViewOf(user->wChairID);
        gx::Node* row = Seek(panel, Format("player%d", view).c_str());
        if (!row) continue;
        Show(Seek(row, "icon_banker"), c == m_wBankerChair);
        if (view == 0)
            if (gx::Node* self = Seek(row, "word_self")) {
                gx::Node* banker = Seek(row, "icon_banker");
                // The self word takes the banker icon's place when that icon is hidden, and moves
                // to 0 when both are shown.
                self->setPositionX(c == m_wBankerChair || !banker ? 0.f : banker->getPositionX());
            }
        SetText(Seek(row, "nick"), user->szNickName);
        SetText(Seek(row, "num_cardTai"), Amount(balance.cardAmounts[c]));
        if (!m_Settings.balanceSkipsThrowFails)
            SetText(Seek(row, "num_ThrowFailTai"), Amount(balance.throwFailAmounts[c]));
        SetText(Seek(row, "num_BreakHeart5Tai"), Amount(balance.heartFiveAmounts[c]));
        SetText(Seek(row, "num_TotalTail"), Amount(balance.totals[c]));
        if (IsFriendRoom()) {
            const long long running = balance.runningTotals[c];
            const std::string text = (running >= 0 ? "+" : "") + TransformToWan(running);
            SetText(SeatPart(view, "num_coin"), text);
            SetText(Seek(row, "num_privateSum"), text);
        } else {
            Show(Seek(row, "icon_bankrupt"), balance.bankrupt[c] != 0);
        }
    }
    // The own chair's flag: the hint speaks to the player who reads it.
    Show(Seek(panel, "hint_bankrupt"), me >= 0 && me < m_nChairCount && balance.bankrupt[me] != 0);

    // Read in OnSubTurnScore, where any value but 0 keeps the score-card hint away.
    gx::Settings::instance().setIntegerForKey(m_Settings.gambleKey, 1);
    if (m_pFrame) m_pFrame->updateGameEnd();
    // In a friend room the clock runs only with this setting. The old schedule is dropped first so
    // that one tick comes per second.
    if (!IsFriendRoom() || m_Settings.balanceClockLeavesAlways) {
        unschedule(kBalanceKey);
        schedule([this](float) { OnBalanceClock(); }, 1.f, kBalanceKey);
    }
    return true;
}

// Counts the balance down and then leaves the table, or lays a clean one for a looker. The two
// styles end differently: from 2, the first shows 2, 1, 0 and acts on the fourth tick, the second
// shows 2, 1 and acts on the third.
void TractorTableScene::OnBalanceClock() {
    int& left = m_nClockLeft[msg::CLOCK_BALANCE];
    if (m_Settings.balanceClockLeavesAlways) {
        if (left >= 0) {
            SetText(Seek(m_pBalance, "count_down"), std::to_string(left));
            --left;
            return;
        }
        CloseBalanceClock();
        // A looker is not sent out of the table: he watches the next hand on a clean table.
        if (IsLookon()) {
            ResetHand();
            return;
        }
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    if (left >= 1) {
        SetText(Seek(m_pBalance, "count_down"), std::to_string(left));
        --left;
        return;
    }
    CloseBalanceClock();
    if (!IsLookon()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    ResetHand();
}

void TractorTableScene::CloseBalanceClock() { unschedule(kBalanceKey); }

// The table is cleared before ready is sent, so whatever the server answers lands on a clean one.
// A looker only clears.
void TractorTableScene::OnContinueBtnClick() {
    Global().PlayGameSound(kButtonSound);
    ResetHand();
    if (!IsLookon() && m_pFrame) m_pFrame->SendReady();
}

// Clears hand and heads before asking for a seat; kInvalidChair in both places names none in
// particular.
void TractorTableScene::OnChangeSitBtnClick() {
    if (IsLookon()) return;
    Global().PlayGameSound(kButtonSound);
    ResetHand();
    ClearHead();
    if (m_pFrame) m_pFrame->SendSitDown(kInvalidChair, kInvalidChair, nullptr);
}

bool TractorTableScene::OnSubXianShang(const void*, uint16_t) {
    ViewXianShang();
    return true;
}

// Compares the own record's chair with the banker's and leaves lookers out, so the button comes up
// only for the player who is banker.
void TractorTableScene::ViewXianShang() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (me && me->wChairID == m_wBankerChair && !IsLookon()) Show(Seek(m_pPlayers, "btn_xianshang"), true);
}

// Sends a message without a body under the sub-command the settings give. The button stays as it
// is.
void TractorTableScene::OnXianShangBtnClick() {
    if (m_pFrame && !IsLookon()) m_pFrame->SendData(msg::kMainGame, m_Settings.xianShangSub, nullptr, 0);
}

} // namespace tractor
