// RerUdo's lucky tiles: after a win the server turns tiles up from the wall; they fly one by one from
// the wall's panel into a row in the middle of the table, each a winner's seat wind may claim, and fill
// the winners' result rows; the client tells the server when they have been shown.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/table/mj_table_ui.h"

namespace mjf {
namespace {

using mjcore::ASSERT_MJ;
using mjcore::SetPicture;
using mjcore::SetText;
using mjcore::Show;
using mjcore::WorldPosition;

// The length of the lucky row on the table and in a result row; a larger count draws no tile.
constexpr int kLuckyTiles = 6;
constexpr uint16_t kLuckyOver = 9;

// The picture number is the tile's index plus one.
std::string Face(uint8_t card) {
    char file[48];
    std::snprintf(file, sizeof file, "card_mj/mjcard/%d.png", mahjong::tiles::SwitchToCardIndex(card) + 1);
    return file;
}

} // namespace

// Finds the row's nodes and hides them. It has to run before a flight, because PlayLuckyCardAction
// and SetLuckyCardUI both return the tiles to the places remembered here.
void FirstSceneBase::BindLuckyTiles() {
    m_luckyPanel = TLSeekNodeByName(m_layout, "PanelLuckyCard");
    for (int k = 0; k < kLuckyTiles; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "LuckyCard%d", k + 1);
        m_luckyTile[k] = TLSeekNodeByName(m_luckyPanel, name);
        if (m_luckyTile[k]) m_luckyTilePos[k] = m_luckyTile[k]->getPosition();
        Show(m_luckyTile[k], false);
    }
    // Only rows of seats in play are bound, and none without a result panel.
    for (uint16_t row = 0; row < m_playerCount && m_resultPanel; ++row) {
        char panel[32];
        std::snprintf(panel, sizeof panel, "R_Panel_Chong%d", row + 1);
        gx::Node* chong = TLSeekNodeByName(m_resultPanel, panel);
        for (int k = 0; k < kLuckyTiles; ++k) {
            char name[8];
            std::snprintf(name, sizeof name, "C%d", k + 1);
            m_resultLucky[row][k] = TLSeekNodeByName(chong, name);
            Show(m_resultLucky[row][k], false);
        }
    }
}

// Returns at once for a game whose group has no lucky message. Otherwise it clears the winners'
// marks, the result rows and their yellow tint, and the row on the table.
void FirstSceneBase::ResetLuckyTiles() {
    if (!m_group.luckySub) return;
    for (uint16_t v = 0; v < mjcore::kSeats; ++v)
        if (m_user[v]) Show(TLSeekNodeByName(m_user[v], "huFlag"), false);
    for (auto& row : m_resultLucky)
        for (gx::Node* tile : row)
            if (tile) {
                tile->setVisible(false);
                tile->setColor({255, 255, 255});
            }
    if (m_luckyPanel) {
        // Stopping the panel's actions also drops a pending CallbackLuckyActionOver, so a cleared
        // table does not report the row as shown.
        m_luckyPanel->stopAllActions();
        m_luckyPanel->setVisible(false);
        // The parent was made visible along with the row, so it is hidden with it, except when it
        // is the layout itself, which would take the whole table away.
        if (m_luckyPanel->getParent() && m_luckyPanel->getParent() != m_layout) m_luckyPanel->getParent()->setVisible(false);
    }
}

// The winners must already be in m_huFlags when this arrives, since only chairs with a nonzero
// flag get their result row filled before the flight starts.
bool FirstSceneBase::OnSubStartLucky(const void* data, uint16_t size) {
    mjf::StartLucky r;
    if (!mjf::ReadStartLucky(data, size, Shape(), r)) return false;
    m_leftCount = r.leftCount;
    {
        // The wall still shows the lucky tiles until they have flown out.
        const uint8_t kept = m_leftCount;
        // With 40 tiles left and 6 lucky ones the counter first shows 46; m_leftCount is only lent
        // to UpdateLeftCardCount and then goes back to 40.
        m_leftCount = static_cast<uint8_t>(r.leftCount + r.count);
        UpdateLeftCardCount();
        m_leftCount = kept;
    }
    m_luckyCount = r.count;
    std::memcpy(m_luckyCards, r.cards, sizeof m_luckyCards);
    for (uint16_t c = 0; c < m_playerCount; ++c)
        if (m_huFlags[c] != 0) SetResultLuckyCardUI(c, m_luckyCards, m_luckyCount);
    PlayLuckyCardAction(m_luckyCards, m_luckyCount);
    if (r.voiceChair != kNoChair) {
        // Counted under the game's fifth operation key.
        const int gender = ChairGender(r.voiceChair);
        if (gender >= 0) PlayCountedVoice(gender, "zhuachong", m_operateVoices[gender][4]);
    }
    return true;
}

// Resets every slot, then gives each of the count tiles its own timed flight, while one action on
// the panel waits for them all and calls CallbackLuckyActionOver.
void FirstSceneBase::PlayLuckyCardAction(const uint8_t* cards, uint8_t count) {
    if (count > kLuckyTiles || !m_luckyPanel) return;
    m_luckyPanel->stopAllActions();
    if (m_luckyPanel->getParent()) m_luckyPanel->getParent()->setVisible(true);
    // All slots are reset, not just the first count, so nothing from an interrupted flight stays
    // visible, faded or out of place.
    for (int k = 0; k < kLuckyTiles; ++k) {
        gx::Node* tile = m_luckyTile[k];
        if (!tile) continue;
        tile->stopAllActions();
        gx::Node* face = TLSeekNodeByName(tile, "Card");
        // Slots past the count may hold bytes that ReadStartLucky did not check, so only a real
        // tile gets a picture.
        if (IsTileByte(cards[k], false)) SetPicture(face, Face(cards[k]));
        Show(face, true);
        Show(TLSeekNodeByName(tile, "logo"), false);
        tile->setPosition(m_luckyTilePos[k]);
        tile->setColor({255, 255, 255});
        tile->setScale(1.f);
        tile->setVisible(false);
        tile->setOpacity(255);
    }
    // Both points are turned from world coordinates into the lucky panel's own before the tiles
    // are sent to them.
    const gx::Vec2 start = m_luckyPanel->convertToNodeSpace(WorldPosition(m_goldPanel));
    const gx::Vec2 mid = m_luckyPanel->convertToNodeSpace({667.f, 670.f});
    for (int k = 0; k < count; ++k) {
        gx::Node* tile = m_luckyTile[k];
        if (!tile) continue;
        tile->setScale(0.5f);
        tile->setOpacity(0);
        // The counter value once tile k has landed: with 40 left and 6 lucky tiles it is 45 for
        // the first and 40 for the last.
        const uint8_t left = static_cast<uint8_t>(m_leftCount + count - 1 - k);
        // Tile k waits 0.3k seconds, fades in on its way to the middle, pauses, and grows to full
        // size on its way to its slot, landing at 0.3k + 0.7. Flights therefore overlap.
        tile->runAction(gx::Sequence::create(
            {gx::Place::create(start), gx::DelayTime::create(0.3f * k), gx::Show::create(),
             gx::Spawn::create({gx::FadeIn::create(0.3f), gx::MoveTo::create(0.3f, mid)}), gx::DelayTime::create(0.1f),
             gx::Spawn::create({gx::ScaleTo::create(0.3f, 1.f), gx::MoveTo::create(0.3f, m_luckyTilePos[k])}),
             gx::CallFunc::create([this, left] {
                 Global().PlayGameSound("majiang/sound/m_FaPai.mp3");
                 const uint8_t kept = m_leftCount;
                 m_leftCount = left;
                 UpdateLeftCardCount();
                 m_leftCount = kept;
             })}));
    }
    // The panel itself becomes visible here. The callback comes half a second after the last
    // landing: for 6 tiles that is 2.7 s against 2.2 s.
    m_luckyPanel->runAction(gx::Sequence::create({gx::Show::create(), gx::DelayTime::create(0.3f * count + 0.9f),
                                                  gx::CallFunc::create([this] { CallbackLuckyActionOver(); })}));
}

// Settles the table after the flight: the true wall count, the row with its claims marked, then
// the message to the server.
void FirstSceneBase::CallbackLuckyActionOver() {
    UpdateLeftCardCount();
    SetLuckyCardUI(m_luckyCards, m_luckyCount, true);
    SendUserLuckyOver();
    if (m_myChair < m_playerCount && m_huFlags[m_myChair] != 0) {
        const uint8_t wind = mahjong::tiles::GetWindPos(m_myChair, m_bankerChair, m_playerCount);
        // The sound plays once, however many tiles match the own seat's wind.
        for (int k = 0; k < m_luckyCount && k < kLuckyTiles; ++k)
            if (LogicIsLucky(m_luckyCards[k], wind)) {
                Global().PlayGameSound((std::string(m_settings.folder) + "sound/get_lucky.mp3").c_str());
                break;
            }
    }
}

// Draws the row at rest, independent of any flight: it sets faces, places, scale and opacity
// itself. Winners are taken in chair order.
void FirstSceneBase::SetLuckyCardUI(const uint8_t* cards, uint8_t count, bool) {
    if (count == 0 || count > kLuckyTiles || !m_luckyPanel) return;
    if (m_luckyPanel->getParent()) m_luckyPanel->getParent()->setVisible(true);
    m_luckyPanel->setVisible(true);
    // A claimed tile is skipped for later winners; otherwise the next one whose wind does not
    // match would hide the mark again.
    bool claimed[kLuckyTiles] = {};
    for (uint16_t c = 0; c < m_playerCount; ++c) {
        if (m_huFlags[c] == 0) continue;
        const uint8_t wind = mahjong::tiles::GetWindPos(c, m_bankerChair, m_playerCount);
        for (int k = 0; k < count; ++k) {
            gx::Node* tile = m_luckyTile[k];
            if (claimed[k] || !tile) continue;
            gx::Node* face = TLSeekNodeByName(tile, "Card");
            SetPicture(face, Face(cards[k]));
            Show(face, true);
            gx::Node* logo = TLSeekNodeByName(tile, "logo");
            if (LogicIsLucky(cards[k], wind)) {
                claimed[k] = true;
                char mark[40];
                // The file number counts from 0x31, so wind 0x33 gives face_dir20.png; the FENG_
                // text key of the result row counts from 0x30 and gives FENG_3.
                std::snprintf(mark, sizeof mark, "majiang/face_dir%d0.png", wind >= 0x31 ? wind - 0x31 : 0);
                SetPicture(logo, mark);
                Show(logo, true);
            } else {
                Show(logo, false);
            }
            tile->stopAllActions();
            tile->setPosition(m_luckyTilePos[k]);
            tile->setScale(1.f);
            tile->setOpacity(255);
            tile->setVisible(true);
        }
    }
    for (int k = count; k < kLuckyTiles; ++k)
        Show(m_luckyTile[k], false);
}

// Fills one winner's own result row, so unlike the row on the table no claim between winners is
// needed.
void FirstSceneBase::SetResultLuckyCardUI(uint16_t chair, const uint8_t* cards, uint8_t count) {
    if (chair >= m_playerCount || count > kLuckyTiles) return;
    // The banker takes row 0 and the chairs before him follow: with four players and banker 2,
    // chair 1 gets row 1 and chair 3 gets row 3. Without a valid banker the row is 0.
    const int row = (m_bankerChair < m_playerCount ? m_bankerChair + m_playerCount - chair : 0) % m_playerCount;
    if (m_huFlags[chair] == 0) {
        ASSERT_MJ(false);
        return;
    }
    const uint8_t wind = mahjong::tiles::GetWindPos(chair, m_bankerChair, m_playerCount);
    for (int k = 0; k < count; ++k) {
        gx::Node* node = m_resultLucky[row][k];
        if (!node) continue;
        SetPicture(TLSeekNodeByName(node, "Card"), Face(cards[k]));
        node->setVisible(true);
        gx::Node* text = TLSeekNodeByName(node, "logo_text");
        // The label sits inside its marker, so showing or hiding the parent switches both.
        gx::Node* marker = text ? text->getParent() : nullptr;
        if (LogicIsLucky(cards[k], wind)) {
            char key[16];
            std::snprintf(key, sizeof key, "FENG_%d", wind >= 0x30 ? wind - 0x30 : 0);
            SetText(text, GetPlistText(key, m_settings.configPlist));
            Show(marker, true);
            node->setColor({255, 255, 0});
        } else {
            Show(marker, false);
            node->setColor({255, 255, 255});
        }
    }
    for (int k = count; k < kLuckyTiles; ++k)
        Show(m_resultLucky[row][k], false);
}

void FirstSceneBase::SendUserLuckyOver() { SendData(kLuckyOver); }

} // namespace mjf
