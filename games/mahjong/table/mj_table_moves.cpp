// The opening of a hand and every move of a tile: the dice, the deal in rounds of four, the own drawn
// tile bobbing and later jumping into its sorted place, a played tile growing into its seat's display
// and flying to the pile, the flower replacement. The dice and the deal end by telling the server the
// client may go on; a looker never does.
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjcore {
namespace {

// PlaySendCardAction schedules the deal rounds under this key and StopDealTimer takes them off by
// it, so both must use the same name or the rounds would go on ticking.
constexpr const char* kDealTimer = "mj_deal";
constexpr const char* kDiceSound = "majiang/sound/m_ShaiZi.mp3";
constexpr const char* kDealSound = "majiang/sound/m_FaPai.mp3";
constexpr const char* kPlaySound = "majiang/sound/m_DaPai.mp3";
// Frames in one dice strip. Times diceFrame it is also the length of a throw: when no animation
// can be made, a plain delay of 31 frames stands in, so the steps behind it keep their time.
constexpr int kDiceFrames = 31;

// A node's position is counted in its parent's space, so a world point has to be converted before
// setPosition or MoveTo. Without a node or a parent the point comes back unchanged.
gx::Vec2 LocalTo(gx::Node* node, gx::Vec2 world) {
    return node && node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

// A missing node or a scale of 0 counts as 1, so a size worked out from it does not collapse to
// nothing.
float ScaleOf(gx::Node* node) { return node && node->getScale() != 0 ? node->getScale() : 1.f; }

} // namespace

// Rolls the first die alone: the strip for value 3 is "majiang/0-3.png", and the die hides itself
// when the strip has run. Nothing is sent to the server from here.
void MJTableBase::PlaySingleSaiZiAction(uint8_t value) {
    auto* die = dynamic_cast<gx::Sprite*>(m_diceSprite[0]);
    if (!die) return;
    const gx::Size visible = gx::Stage::instance().getVisibleSize();
    // The remainder is 0 to 159, so the die lands between 80 left and 79 right of the middle.
    const float r = static_cast<float>(gx::lrand48() % 160) - 80.f;
    die->setPosition(LocalTo(die, {visible.width / 2 + r, visible.height / 2 + 85}));
    char file[32];
    std::snprintf(file, sizeof file, "majiang/0-%d.png", value);
    // An earlier roll still running would end in its own Hide and take the new die off the screen.
    die->stopAllActions();
    std::vector<gx::FiniteTimeAction*> steps;
    if (gx::Animation* frames = gx::Animation::createFromStrip(file, kDiceFrames, m_settings.timings.diceFrame))
        steps.push_back(gx::Animate::create(frames));
    else
        steps.push_back(gx::DelayTime::create(kDiceFrames * m_settings.timings.diceFrame));
    steps.push_back(gx::Hide::create());
    die->runAction(gx::Sequence::create(steps));
    die->setScale(1.2f);
    die->setVisible(true);
    Global().PlayGameSound(kDiceSound);
}

// ---------------------------------------------------------------------------------------------------
// Dice

void MJTableBase::PlayDiceSequence(bool twoThrows) {
    // A second call starts the dice over. Without this stop both sequences would run to their end
    // and each would send diceDone.
    stopActionByTag(TAG_DICE);
    const float wait = m_settings.timings.diceWait;
    std::vector<gx::FiniteTimeAction*> steps;
    steps.push_back(gx::CallFunc::create([this] { PlaySaiZiAction(m_dice[0], m_dice[1], true); }));
    steps.push_back(gx::DelayTime::create(wait));
    // With two throws the answer goes out after twice diceWait, with one after a single diceWait;
    // diceWait must therefore be long enough for the roll and its rest.
    if (twoThrows) {
        steps.push_back(gx::CallFunc::create([this] { PlaySaiZiAction(m_dice[2], m_dice[3], false); }));
        steps.push_back(gx::DelayTime::create(wait));
    }
    // Being the last step of the tagged sequence, the answer goes out only if nothing has stopped
    // TAG_DICE before.
    steps.push_back(gx::CallFunc::create([this] {
        if (!IsLookon()) SendData(m_settings.clientSubs.diceDone);
    }));
    gx::Action* dice = gx::Sequence::create(steps);
    dice->setTag(TAG_DICE);
    runAction(dice);
}

// Called from inside the TAG_DICE sequence. If the game has left the Dice and Free phases by then,
// it stops that sequence, which also drops the second throw and the diceDone still waiting in it.
void MJTableBase::PlaySaiZiAction(uint8_t value0, uint8_t value1, bool first) {
    const Phase phase = PhaseOf(m_gameStatus);
    if (phase != Phase::Dice && phase != Phase::Free) {
        stopActionByTag(TAG_DICE);
        return;
    }
    const float rest = m_settings.timings.diceRest;
    const bool hidesTiles = m_settings.diceHidesAllCard;
    // The steps added here follow the roll of each die. The callback runs before RollTwoDice
    // returns, so the reference to the step list is good for as long as it is used; rest and
    // hidesTiles are copied because the scheduled steps run later.
    RollTwoDice(value0, value1, first, [this, rest, hidesTiles](std::vector<gx::FiniteTimeAction*>& steps) {
        if (rest > 0) steps.push_back(gx::DelayTime::create(rest));
        steps.push_back(gx::Hide::create());
        if (hidesTiles) steps.push_back(gx::CallFunc::create([this] { Show(m_allCard, false); }));
    });
}

// Throws both dice at once and lets the caller decide what follows: `after` is called once for
// each die that exists, with that die's step list, and may append to it before the sequence is
// made.
void MJTableBase::RollTwoDice(uint8_t value0, uint8_t value1, bool first,
                              const std::function<void(std::vector<gx::FiniteTimeAction*>&)>& after) {
    const gx::Size visible = gx::Stage::instance().getVisibleSize();
    // The sign mirrors the second throw. On a screen 1280 wide the first throw puts die 0 at x 560
    // and die 1 at 720, the second swaps them; die 0 lies 120 higher than die 1 both times.
    const float b = first ? 80.f : -80.f;
    const gx::Vec2 places[2] = {{visible.width / 2 - b, visible.height / 2 + 85},
                                {visible.width / 2 + b, visible.height / 2 - 35}};
    const uint8_t values[2] = {value0, value1};
    for (int i = 0; i < 2; ++i) {
        auto* die = dynamic_cast<gx::Sprite*>(m_diceSprite[i]);
        if (!die) continue;
        // Must come before the new position and scale, since a roll still running carries the Hide
        // of the throw before.
        die->stopAllActions();
        die->setPosition(LocalTo(die, places[i]));
        die->setScale(1.2f);
        char file[32];
        std::snprintf(file, sizeof file, "majiang/0-%d.png", values[i]);
        std::vector<gx::FiniteTimeAction*> steps{gx::Show::create()};
        if (gx::Animation* frames = gx::Animation::createFromStrip(file, kDiceFrames, m_settings.timings.diceFrame))
            steps.push_back(gx::Animate::create(frames));
        else
            steps.push_back(gx::DelayTime::create(kDiceFrames * m_settings.timings.diceFrame));
        after(steps);
        die->runAction(gx::Sequence::create(steps));
    }
    // One sound for the pair, outside the loop, so two dice do not play it twice.
    Global().PlayGameSound(kDiceSound);
}

// ---------------------------------------------------------------------------------------------------
// Deal

void MJTableBase::StartDealAnimation() {
    // The two kinds of deal are separate paths that meet again in PlaySendCardEnd. The dropped
    // deal runs on the tiles themselves, the other one on a tagged delay, a timer and the flying
    // panel.
    if (m_settings.droppedDeal) {
        PlayDroppedDeal();
        return;
    }
    // The tag lets EndDealForPlay cancel the wait before the deal has begun; a second start
    // replaces the first.
    stopActionByTag(TAG_DEAL);
    auto* deal = gx::Sequence::create(gx::DelayTime::create(m_settings.timings.dealFade), gx::CallFunc::create([this] {
                                          Show(m_allCard, false);
                                          PlaySendCardAction();
                                      }));
    deal->setTag(TAG_DEAL);
    runAction(deal);
}

void MJTableBase::StopDealTimer() { unschedule(kDealTimer); }

// Faces are set and panels shown before the tiles are started, because PlayStartSendCardAction
// only hides, shows and moves the tiles.
void MJTableBase::PlayDroppedDeal() {
    // The own hand takes no touch until it is laid out again.
    m_handAnimating = true;
    ShowDealtFaces();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        Show(m_handPanel[seat], true);
    }
    Show(m_allCard, false);
    if (m_settings.droppedDealShowsCounter && m_goldPanel) {
        m_goldPanel->stopAllActions();
        m_goldPanel->setOpacity(255);
        m_goldPanel->setVisible(true);
    }
    PlayStartSendCardAction();
}

// Gives every tile its own timed sequence, no timer needed. With 14 slots the banker gets 14 tiles
// and the others 13; tiles wait 0.2 s for each group of four before them, so slot 5 is in group 1
// and appears after 0.2 s, slots 12 and 13 after 0.6 s.
void MJTableBase::PlayStartSendCardAction() {
    const int slots = m_settings.handSlots;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) return;
        const int n = seat == m_bankerViewChair ? slots : slots - 1;
        for (int j = 0; j < slots; ++j) {
            gx::Node* tile = m_handSlot[seat][j];
            if (!tile) continue;
            tile->stopAllActions();
            tile->setVisible(false);
            // Slots past the seat's count have just been hidden and stay so, which clears the
            // drawn slot of a seat that is not the banker.
            if (j >= n) continue;
            const auto group = static_cast<uint8_t>(j / 4);
            auto* wait = gx::DelayTime::create(0.2f * group);
            // The other seats' tiles just appear; only the own ones fall into place, from 100
            // above, and drive the counter and the sound.
            if (seat != 0) {
                tile->runAction(gx::Sequence::create(wait, gx::Show::create()));
                continue;
            }
            const gx::Vec2 home = m_ownSlotPos[j];
            // Only the own tile in the highest dealt slot closes the deal: it waits longest, so
            // all the others have landed with it or before it. With 14 slots that is 0.6 s of
            // waiting and 0.4 s of falling, 1 s in all.
            const bool last = j + 1 == n;
            tile->runAction(gx::Sequence::create(
                wait, gx::Show::create(), gx::Place::create({home.x, home.y + 100.f}),
                gx::CallFunc::create([this, group] { OnSendCardCallBack(group); }), gx::MoveTo::create(0.4f, home),
                gx::CallFunc::create([this, last] {
                    if (last) PlaySendCardEnd();
                })));
        }
    }
}

// Called by each own tile as it appears, so the tiles of one group set the same number again. With
// 14 slots, four players and a deck of 136, groups 0 to 3 show 136, 120, 104 and 136 - 53 = 83.
void MJTableBase::OnSendCardCallBack(uint8_t group) {
    // The last group holds the banker's extra tile. Counted in a byte, as the server counts it.
    const int hand = m_settings.handSlots - 1;
    const auto dealt = static_cast<uint8_t>(group == 3 ? hand * m_playerCount + 1 : 4 * m_playerCount * group);
    UpdateDealCounter(static_cast<uint8_t>(m_settings.deckSize - dealt));
    Global().PlayGameSound(kDealSound);
}

// Stopping the tiles also drops the PlaySendCardEnd waiting on the last own tile, so no dealDone
// follows. With the other kind of deal it leaves the tiles alone, as their actions are not part of
// the deal.
void MJTableBase::StopDroppedDeal() {
    if (!m_settings.droppedDeal) return;
    for (int seat = 0; seat < kSeats; ++seat)
        for (int j = 0; j < m_settings.handSlots; ++j)
            if (gx::Node* tile = m_handSlot[seat][j]) tile->stopAllActions();
}

// Cuts a deal short wherever it stands: the wait, the timer, the falling tiles and the flying
// panel each have to be stopped separately. The callbacks in the stopped sequences do not run, so
// neither PlaySendCardEnd nor its message comes later. Drawing the hands is left to the caller.
void MJTableBase::EndDealForPlay() {
    stopActionByTag(TAG_DEAL);
    StopDealTimer();
    StopDroppedDeal();
    if (m_sendCardPanel) {
        m_sendCardPanel->stopAllActions();
        m_sendCardPanel->setVisible(false);
    }
    for (gx::Node* tile : m_sendCard)
        if (tile) tile->stopAllActions();
    // The counter panel's fade-in and deal ticks: the panel stands as play shows it.
    if (m_goldPanel) {
        m_goldPanel->stopAllActions();
        // A fade-in cut halfway would leave the panel partly transparent.
        m_goldPanel->setOpacity(255);
    }
    // The next deal, and anything that looks at the step, must find it at 0.
    m_dealStep = 0;
}

// Puts the own dealt faces into the slots without showing the slots themselves; the deal does that
// round by round. A face shows only if the card is valid and the user may see it, so an empty slot
// or a hidden hand has its face taken off.
void MJTableBase::ShowDealtFaces() {
    const bool see = CanUserSeeCard();
    for (int i = 0; i < m_settings.handSlots; ++i) {
        gx::Node* slot = m_handSlot[0][i];
        if (!slot) continue;
        gx::Node* face = TLSeekNodeByName(slot, "Card");
        const uint8_t card = m_dealtHand[i];
        if (mahjong::tiles::IsValidCard(card) && see) {
            SetPicture(face, CardPicture(card));
            if (face) {
                // The tag carries the card index, so the tile can be told from its node later.
                face->setTag(mahjong::tiles::SwitchToCardIndex(card));
                face->setVisible(true);
            }
        } else {
            Show(face, false);
        }
        Show(TLSeekNodeByName(slot, "magic_logo"), false);
    }
}

// Runs after the dealFade wait, so the phase is looked at again: when the game is already past the
// deal, only the magic card is put up and no timer starts.
void MJTableBase::PlaySendCardAction() {
    const Phase phase = PhaseOf(m_gameStatus);
    if (phase == Phase::Flower || phase == Phase::Play || phase == Phase::Other) {
        stopActionByTag(TAG_DEAL);
        SetMagicCardUI(MagicCard(), false);
        return;
    }
    ShowDealtFaces();
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat != kNoChair) Show(m_handPanel[seat], true);
    }
    // The fade-in belongs to the counter panel alone; the first timer round does not wait for it.
    if (m_goldPanel) {
        m_goldPanel->stopAllActions();
        m_goldPanel->setOpacity(0);
        m_goldPanel->setVisible(true);
        m_goldPanel->runAction(
            gx::Sequence::create(gx::FadeIn::create(0.5f), gx::CallFunc::create([this] { OnDealPanelFadedIn(); })));
    }
    m_dealStep = 0;
    schedule([this](float) { TimerSendCardNew(); }, m_settings.timings.dealTick, kDealTimer);
}

void MJTableBase::OnDealPanelFadedIn() {
    SetMagicCardUI(MagicCard(), false);
    if (m_settings.roundWindAtDealFade) SetQuanfengUI(m_showRoundWind != 0);
}

// Each chair has its own tag, so voices of different chairs run side by side, while a new step for
// a chair replaces the one it still has waiting.
void MJTableBase::RunWinVoiceStep(uint16_t chair, float delay, std::function<void()> step) {
    const int tag = TAG_HU_VOICE + chair;
    stopActionByTag(tag);
    gx::Action* voice = gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create(std::move(step)));
    voice->setTag(tag);
    runAction(voice);
}

// Shows the slots below `shown` and hides the rest: 8 shows slots 0 to 7, and 0 clears the row, as
// the own seat needs in the first round.
void MJTableBase::ShowDealtSlots(uint16_t seat, int shown) {
    for (int i = 0; i < m_settings.handSlots; ++i)
        Show(m_handSlot[seat][i], i < shown);
}

// One tick of the deal. With 14 slots the step goes 0, 4, 8, 12 in three full rounds; the fourth
// tick finds 12 + 4 not below 14 and deals the last tiles. A deck of 136 with four players counts
// down 120, 104, 88 on the way.
void MJTableBase::TimerSendCardNew() {
    gx::Node* panel = m_sendCardPanel;
    const gx::Vec2 from = WorldPosition(m_goldPanel);
    if (m_dealStep + 4 < m_settings.handSlots) {
        m_dealStep = static_cast<uint8_t>(m_dealStep + 4);
        UpdateDealCounter(static_cast<int>(m_settings.deckSize) - m_dealStep * m_playerCount);
        for (uint16_t c = 0; c < m_playerCount; ++c) {
            const uint16_t seat = SwitchViewChairID(c);
            if (seat == kNoChair) continue;
            // The own row lags one round behind, because its newest four tiles are still flying in
            // the panel: at step 8 the others show eight tiles and the own seat four.
            ShowDealtSlots(seat, seat == 0 ? m_dealStep - 4 : m_dealStep);
        }
        for (int i = 0; i < 4; ++i)
            if (m_sendCard[i]) {
                // The round before has spread these tiles into a row, so they go back to their
                // wall places first.
                m_sendCard[i]->stopAllActions();
                m_sendCard[i]->setPosition(m_sendCardPos[i]);
                m_sendCard[i]->setVisible(true);
            }
        if (panel) {
            // The first of the four new slots: 0, 4 and 8 for steps 4, 8 and 12.
            gx::Node* target = m_handSlot[0][m_dealStep - 4];
            panel->stopAllActions();
            panel->setPosition(LocalTo(panel, from));
            panel->setScale(0.1f);
            // The panel grows out of the counter while it flies to the own hand, spreads its tiles
            // on arrival, stays half a second and hides.
            panel->runAction(gx::Sequence::create(
                gx::Show::create(),
                gx::Spawn::create(gx::ScaleTo::create(0.3f, m_sendCardScale),
                                  gx::MoveTo::create(0.3f, LocalTo(panel, WorldPosition(target)))),
                gx::CallFunc::create([this] { PlaySendCardMoveAction(4); }), gx::DelayTime::create(0.5f),
                gx::Hide::create()));
        }
        if (m_goldPanel) {
            // One click for each of the four tiles, 0.2 s apart. They run on the counter panel, so
            // stopping its actions in EndDealForPlay silences the rest.
            auto sound = [] { return gx::CallFunc::create([] { Global().PlayGameSound(kDealSound); }); };
            m_goldPanel->runAction(gx::Sequence::create(sound(), gx::DelayTime::create(0.2f), sound(),
                                                        gx::DelayTime::create(0.2f), sound(),
                                                        gx::DelayTime::create(0.2f), sound(),
                                                        gx::DelayTime::create(0.2f)));
        }
        return;
    }
    // The last round: one tile each, the banker's fourteenth.
    StopDealTimer();
    const bool bankerOnly = m_settings.dealLastTileBankerOnly;
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        const uint16_t seat = SwitchViewChairID(c);
        if (seat == kNoChair) continue;
        const int standing = m_settings.handSlots - 1;
        // Another seat shows its full count at once, 14 for a banker and 13 otherwise. The own row
        // is left one tile short of what flies in: 13 when only the banker's last tile flies, else
        // 12, since the thirteenth is then still on its way.
        if (bankerOnly)
            ShowDealtSlots(seat, seat != 0 && c == m_bankerChair ? standing + 1 : standing);
        else
            ShowDealtSlots(seat, seat == 0 ? standing - 1 : c == m_bankerChair ? standing + 1 : standing);
    }
    // No tile flies to the own hand in this case, so the deal ends here without the panel.
    if (bankerOnly && !IsMyselfChair(m_bankerChair)) {
        m_dealStep = 13;
        // The wall after the deal, as the round that flies the own banker's last tile shows it.
        UpdateLeftCardCount();
        PlaySendCardEnd();
        return;
    }
    // The own banker's thirteenth and fourteenth tiles come together: the wall marker shows two tiles.
    const bool two = m_settings.dealBankerTwoTiles && IsMyselfChair(m_bankerChair);
    m_dealStep = two ? 14 : 13;
    UpdateLeftCardCount();
    for (int i = 0; i < 4; ++i) {
        if (!m_sendCard[i]) continue;
        m_sendCard[i]->stopAllActions();
        m_sendCard[i]->setPosition(m_sendCardPos[i]);
        m_sendCard[i]->setVisible(i == 0 || (two && i == 2));
    }
    if (two && m_sendCard[2]) {
        const gx::Vec2 p2 = m_sendCardPos[2];
        // Moves the second marker half a gap further out: with places at x 100 and 140 it stands
        // at 160.
        m_sendCard[2]->setPosition({p2.x + (p2.x - m_sendCardPos[0].x) * 0.5f, p2.y});
    }
    if (two && m_goldPanel) {
        auto sound = [] { return gx::CallFunc::create([] { Global().PlayGameSound(kDealSound); }); };
        m_goldPanel->runAction(
            gx::Sequence::create(sound(), gx::DelayTime::create(0.2f), sound(), gx::DelayTime::create(0.2f)));
    } else {
        Global().PlayGameSound(kDealSound);
    }
    // The first slot still empty in the own row: of 14 slots, 13 when only the banker's tile
    // flies, otherwise 12.
    gx::Node* target = m_handSlot[0][m_settings.handSlots - (bankerOnly ? 1 : 2)];
    if (panel) {
        panel->stopAllActions();
        panel->setPosition(LocalTo(panel, from));
        panel->setScale(0.1f);
        panel->runAction(gx::Sequence::create(
            gx::Show::create(),
            gx::Spawn::create(gx::ScaleTo::create(0.3f, m_sendCardScale),
                              gx::MoveTo::create(0.3f, LocalTo(panel, WorldPosition(target)))),
            gx::DelayTime::create(0.2f), gx::CallFunc::create([this] { PlaySendCardEnd(); }), gx::Hide::create()));
    }
    if (m_settings.dealBankerTwoTiles) Global().PlayGameSound(kDealSound);
    // Without a panel there is no sequence to end the deal, and the server would wait for
    // dealDone.
    if (!panel) PlaySendCardEnd();
}

// Lays the four wall tiles out in one row, spaced by the gap between places 0 and 2. With those at
// x 100 and 140, tiles 1 to 3 slide to 140, 180 and 220 at the height of tile 0, which stays put.
void MJTableBase::PlaySendCardMoveAction(int n) {
    if (n != 4 || !m_sendCard[0] || !m_sendCard[2]) return;
    const gx::Vec2 p0 = m_sendCardPos[0];
    const float x2 = m_sendCardPos[2].x;
    for (int i = 1; i <= 3; ++i) {
        if (!m_sendCard[i]) continue;
        m_sendCard[i]->setVisible(true);
        m_sendCard[i]->stopAllActions();
        m_sendCard[i]->runAction(gx::MoveTo::create(0.2f, {p0.x + i * (x2 - p0.x), p0.y}));
    }
}

// The common end of both deals. The real hands replace the dealt slots and the panel goes before
// dealDone is sent, so the table is in order when the server goes on.
void MJTableBase::PlaySendCardEnd() {
    StopDealTimer();
    DrawHands(m_settings.dealEndMarksMagic);
    m_dealStep = 0;
    if (m_sendCardPanel) {
        m_sendCardPanel->stopAllActions();
        m_sendCardPanel->setVisible(false);
    }
    if (m_settings.dealEndShowsMagic) SetMagicCardUI(MagicCard(), false);
    if (!IsLookon()) SendData(m_settings.clientSubs.dealDone);
}

// Shows a number that is not the real count: m_leftCount is swapped for the drawing and put back,
// so the game's own count survives the deal. The number is held to a byte, -3 giving 0 and 300
// giving 255.
void MJTableBase::UpdateDealCounter(int left) {
    const uint8_t kept = m_leftCount;
    m_leftCount = static_cast<uint8_t>(left < 0 ? 0 : left > 255 ? 255 : left);
    UpdateLeftCardCount();
    m_leftCount = kept;
}

// ---------------------------------------------------------------------------------------------------
// Own draw and discard

void MJTableBase::PlayOwnDrawBob() {
    gx::Node* drawn = m_handSlot[0][m_settings.handSlots - 1];
    if (!drawn || IsLookon()) return;
    // A draw that comes before the last discard's tile has landed ends that animation here: stopping
    // the tile's jump would leave the hand refusing touches.
    if (m_handAnimating) EndOwnDiscardAnimation();
    // The bob goes 5 down, 20 up and back to this stored place rather than to where the tile
    // stands, so repeated bobs do not let it drift.
    const gx::Vec2 at = m_ownSlotPos[m_settings.handSlots - 1];
    drawn->stopAllActions();
    drawn->runAction(gx::Sequence::create(gx::MoveTo::create(0.1f, {at.x, at.y - 5.f}),
                                          gx::MoveTo::create(0.1f, {at.x, at.y + 20.f}),
                                          gx::MoveTo::create(0.1f, at)));
    m_tapCount = 0;
}

// Finds the slot where the drawn tile `last` belongs once `played` is gone. If both are the same
// card, the drawn tile simply takes the slot left empty.
void MJTableBase::PlayOutCardUI(int slot, uint8_t played, uint8_t last) {
    const int drawnSlot = m_settings.handSlots - 1;
    const int standing = drawnSlot - 1; // the last slot of the standing tiles, counted from 0
    int target = standing;
    if (played == last) {
        target = slot;
    } else {
        const uint8_t count = m_myChair < kChairs ? m_handCount[m_myChair] : 0;
        bool seen = false;
        for (int i = 0; i < count; ++i) {
            if (m_ownHand[i] == last) {
                seen = true;
            } else if (seen) {
                // The standing tiles end at slot 12 of 14, so tile i lies at i - count + 13 and
                // the one before it at i - count + 12. With 10 tiles and `last` at index 4, the
                // first different tile is i = 5 and the target is 7. If none follows, `last` is
                // the rightmost tile and the target stays 12.
                target = i - count + standing;
                break;
            }
        }
    }
    PlayOutHandCardUI(slot, target);
}

// Closes the gap of the played tile and opens one at the target by moving the tiles between by one
// slot, then lets the drawn tile jump. Only the nodes move; m_handSlot keeps its order. Every path
// has to reach EndOwnDiscardAnimation, or the hand goes on refusing touches.
void MJTableBase::PlayOutHandCardUI(int slot, int target) {
    const int drawnSlot = m_settings.handSlots - 1;
    if (slot < 0 || slot > drawnSlot || target < 0 || target > drawnSlot) {
        EndOwnDiscardAnimation();
        return;
    }
    const float shift = m_settings.timings.shiftTime;
    auto then = [this, target] { return gx::CallFunc::create([this, target] { PlaySortCardUI(target); }); };
    if (slot == target) {
        PlaySortCardUI(target);
    } else if (slot < target) {
        // From slot 3 to target 6, tiles 4 and 5 go to 3 and 4; tile 6 goes to 5 and, as the last
        // of them, starts the jump.
        for (int k = slot; k <= target - 2; ++k)
            if (gx::Node* n = m_handSlot[0][k + 1]) n->runAction(gx::MoveTo::create(shift, m_ownSlotPos[k]));
        if (gx::Node* n = m_handSlot[0][target])
            n->runAction(gx::Sequence::create(gx::MoveTo::create(shift, m_ownSlotPos[target - 1]), then()));
        else
            PlaySortCardUI(target);
    } else {
        // The other way round: from slot 6 to target 3, tiles 3 and 4 go to 4 and 5, and tile 5
        // goes to 6 and starts the jump.
        for (int k = target; k <= slot - 2; ++k)
            if (gx::Node* n = m_handSlot[0][k]) n->runAction(gx::MoveTo::create(shift, m_ownSlotPos[k + 1]));
        if (gx::Node* n = m_handSlot[0][slot - 1])
            n->runAction(gx::Sequence::create(gx::MoveTo::create(shift, m_ownSlotPos[slot]), then()));
        else
            PlaySortCardUI(target);
    }
}

void MJTableBase::PlaySortCardUI(int target) {
    const int drawnSlot = m_settings.handSlots - 1;
    gx::Node* drawn = m_handSlot[0][drawnSlot];
    // A target at the drawn slot means the drawn tile itself was played, so nothing is left to
    // sort in.
    if (target >= drawnSlot || !drawn) {
        EndOwnDiscardAnimation();
        return;
    }
    // One step more for every four slots of distance, so a far jump is higher and longer: of 14
    // slots, target 12 gives 0 and a height of 150, target 3 gives 2 and 210.
    const int a = (drawnSlot - target) / 4;
    const MoveTimings& t = m_settings.timings;
    drawn->stopAllActions();
    drawn->runAction(gx::Sequence::create(
        gx::JumpTo::create(t.jumpTime + t.jumpStep * a, m_ownSlotPos[target], 150.f + 30.f * a, 1),
        gx::DelayTime::create(t.sortDelay), gx::CallFunc::create([this] { EndOwnDiscardAnimation(); })));
}

// The flag is cleared before the hand is laid out from the data, which settles whatever the moved
// nodes look like. A chair outside the table has no count to read.
void MJTableBase::EndOwnDiscardAnimation() {
    m_handAnimating = false;
    if (m_myChair < kChairs) SetMeHandCardUI(m_ownHand, m_handCount[m_myChair]);
}

// ---------------------------------------------------------------------------------------------------
// Played tiles

void MJTableBase::PlaceOwnPlayedTileAtSlot(int slot) {
    gx::Node* display = m_operateShow[0];
    // A slot outside the hand leaves the display where it is.
    gx::Node* from = slot >= 0 && slot < m_settings.handSlots ? m_handSlot[0][slot] : nullptr;
    if (display && from) display->setPosition(LocalTo(display, WorldPosition(from)));
}

void MJTableBase::PlaceOwnPlayedTileAt(gx::Vec2 world) {
    if (gx::Node* display = m_operateShow[0]) display->setPosition(LocalTo(display, world));
}

// Shows the played tile growing from the hand to its display place. For the own seat the start is
// not set here: PlaceOwnPlayedTileAtSlot or PlaceOwnPlayedTileAt must have been called first.
void MJTableBase::SetUserPlayingCard(uint16_t chair, uint8_t card, uint8_t slot) {
    const uint16_t seat = SwitchViewChairID(chair);
    gx::Node* display = seat != kNoChair ? m_operateShow[seat] : nullptr;
    if (!display) return;
    SetPicture(TLSeekNodeByName(display, "Card"), FlowerlessPicture(card, FLOWERLESS_PLAYED));
    if (seat == 0) {
        display->setScale(ScaleOf(m_handPanel[0]));
    } else {
        // Starts at half the hand's size, measured against the display's own scale: 0.8 / 1.6 *
        // 0.5 gives 0.25.
        display->setScale(ScaleOf(m_handPanel[seat]) / m_operateShowScale[seat] * 0.5f);
        // A slot number outside the hand falls back to the last slot.
        const int s = slot < m_settings.handSlots ? slot : m_settings.handSlots - 1;
        if (gx::Node* from = m_handSlot[seat][s]) display->setPosition(LocalTo(display, WorldPosition(from)));
    }
    display->stopAllActions();
    const float grow = m_settings.timings.playedGrow;
    display->runAction(gx::Sequence::create(gx::Show::create(),
                                            gx::Spawn::create(gx::ScaleTo::create(grow, m_operateShowScale[seat]),
                                                              gx::MoveTo::create(grow, m_operateShowPos[seat]))));
    Global().PlayGameSound(kPlaySound);
    PlayCardSound(chair, card);
}

void MJTableBase::PlayPlayingCardToDiscardCard(uint16_t chair, uint8_t count) {
    const uint16_t seat = SwitchViewChairID(chair);
    gx::Node* display = seat != kNoChair ? m_operateShow[seat] : nullptr;
    if (!display || count == 0) return;
    // The tile may still be growing, so it is set to its full size and place first and the flight
    // starts from the same spot each time.
    display->stopAllActions();
    display->setScale(m_operateShowScale[seat]);
    display->setPosition(m_operateShowPos[seat]);
    const int capacity = m_discardCapacity < kMaxDiscardSlots ? m_discardCapacity : kMaxDiscardSlots;
    // `count` is the number of discards, the new one included, so the fifth goes to slot 4. Past
    // the capacity the last slot is the target.
    const int k = (count < capacity ? count : capacity) - 1;
    gx::Node* slot = m_discardSlot[seat][k];
    gx::Node* face = slot ? TLSeekNodeByName(slot, "Card") : nullptr;
    const gx::Vec2 target = LocalTo(display, WorldPosition(face ? face : slot));
    const float scale = ScaleOf(m_outLayer) / m_operateShowScale[seat] * 0.4f;
    const MoveTimings& t = m_settings.timings;
    display->runAction(gx::Sequence::create(
        gx::DelayTime::create(t.flyDelay),
        gx::Spawn::create(gx::ScaleTo::create(t.flyTime, scale), gx::MoveTo::create(t.flyTime, target)),
        gx::Hide::create(), gx::CallFunc::create([this, chair] {
            // The pile's count is read when the tile lands, not when it took off, so a change made
            // during the flight is shown.
            if (chair < kChairs) ShowDiscardCard(chair, m_discardCount[chair], true);
        })));
}

// Stopping the actions also drops the ShowDiscardCard at the end of a flight, so the caller has to
// see to the pile itself.
void MJTableBase::HidePlayedTile(uint16_t chair) {
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !m_operateShow[seat]) return;
    m_operateShow[seat]->stopAllActions();
    m_operateShow[seat]->setVisible(false);
}

void MJTableBase::PlayBuhuaUI(uint16_t chair, bool voice) {
    const uint16_t seat = SwitchViewChairID(chair);
    // With flowerEffect off the voice is left out too, whatever `voice` says.
    if (seat == kNoChair || !m_settings.flowerEffect) return;
    RunAtionIn(m_aniPanel, "majiang/Animations/BuhuaAni", m_operateShowPos[seat], 1.f, 0.f, 0.1f, false, {-1, -1});
    if (voice) PlayBuhuaSound(chair);
}

} // namespace mjcore
