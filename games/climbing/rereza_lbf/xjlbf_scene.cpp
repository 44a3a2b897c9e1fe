/*
 * Supplies what the RereZa LBF table adds to the shared equal-bomb table: its card sprite, its
 * sounds and the filling of its result panels. PlayOutCardEffect is the entry for a played hand;
 * it notes what the hand covers in m_bLead and m_cbCoveredCount and then picks the sound method
 * for the card type, which reads those members. FillResult writes a read balance record into both
 * result panels and, in a friend room, into the coin texts at the seats.
 */
#include "games/climbing/rereza_lbf/xjlbf_scene.h"

#include "games/climbing/equal_bomb_table/equal_bomb_table_impl.h"

// The template's members are compiled here, which is why this unit includes the impl header.
template class climbing::EqualBombTable<XJLBFGame>;

// Returns null if init fails, after deleting the half-made card. Otherwise the card is
// autoreleased, so a caller who wants to keep it must add it to a parent or retain it.
XJLBFPoker* XJLBFPoker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new XJLBFPoker();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

XJLBFPoker::~XJLBFPoker() = default;

// Names the hand aloud when it leads the turn; over another hand it does so only when the draw is
// 2 or less, and otherwise plays a plain card sound. "pair" with value 7 and a second draw of 1
// gives pair7_1.mp3.
void XJLBFScene::PlayCall(const char* word, uint8_t value, bool male) {
    if (m_bLead || Random(10) <= 2)
        PlaySound(Voice(male, std::string(word) + std::to_string(value) + "_" + std::to_string(Random(2)) +
                                  ".mp3"));
    else
        PlaySound(Path(Format("Common/outCard%d.mp3", Random(2))));
}

void XJLBFScene::PlayOutCardEffect_Single(uint8_t value, bool male) { PlayCall("single", value, male); }
void XJLBFScene::PlayOutCardEffect_Couple(uint8_t value, bool male) { PlayCall("pair", value, male); }
void XJLBFScene::PlayOutCardEffect_Triple(uint8_t value, bool male) { PlayCall("triple", value, male); }

void XJLBFScene::PlayOutCardEffect_Bomb(bool male, uint8_t count) {
    // The plain bomb sound is used when m_nBombSound is 1 or when the bomb beats a smaller one by
    // card count. Six cards over a bomb of five take this branch; six over a pair do not, since
    // the covered count is then 0, and a voice is played.
    if (m_nBombSound == 1 || (m_cbCoveredCount > 3 && count > m_cbCoveredCount)) {
        PlaySound(Path("Common/bomb.mp3"));
    } else if (Random(2) == 0) {
        PlaySound(Voice(male, Format("bomb%d.mp3", Random(4))));
    } else {
        PlaySound(Voice(male, "bomb" + std::to_string(count) + "_" + std::to_string(Random(2)) + ".mp3"));
    }
}

void XJLBFScene::PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male,
                                   uint8_t previousType, uint8_t previousCount) {
    // Both members must be set before the switch, because the methods it calls read them. The
    // covered count goes back to 0 for anything but a bomb, so an earlier bomb does not affect
    // this sound.
    m_bLead = previousCount == 0;
    m_cbCoveredCount = previousType == Logic::kTypeBomb ? previousCount : 0;
    switch (type) {
    case Logic::kTypeSingle:
        PlayOutCardEffect_Single(value, male);
        break;
    case Logic::kTypePair:
        PlayOutCardEffect_Couple(value, male);
        break;
    case Logic::kTypeTriple:
        PlayOutCardEffect_Triple(value, male);
        break;
    case Logic::kTypeBomb:
        PlayOutCardEffect_Bomb(male, count);
        break;
    default:
        break;
    }
}

void XJLBFScene::PlayPassEffect(bool male) {
    // The reverse of the test in PlayCall: a draw above 2 gives the plain sound, the rest a voice.
    if (Random(10) > 2)
        PlaySound(Path("Common/card_pass.mp3"));
    else
        PlaySound(Voice(male, Format("passCard%d.mp3", Random(4))));
}

void XJLBFScene::PlayDealEffect(bool male) {
    PlaySound(Voice(male, Format("begin_dispatch%d.mp3", Random(2))));
}

void XJLBFScene::PlayFaceUpEffect(bool male) { PlaySound(Voice(male, "fetch_lightcard.mp3")); }

void XJLBFScene::PlayFirstPlaceEffect(bool male) {
    PlaySound(Voice(male, Format("firstOrder%d.mp3", Random(2))));
}

// Writes the record into the panels without opening them. Place pictures and the bankrupt hint are
// only ever turned on here, so they have to be hidden before a new result is filled in.
void XJLBFScene::FillResult(const Records::Balance& result) {
    gx::Node* result1 = Seek("Panel_Result1");
    gx::Node* result2 = Seek("Panel_Result2");
    auto& global = Global();
    for (int place = 0; place < kChairs; ++place) {
        // The view is worked out first but used only once the place is known to be taken, the view
        // valid and a user seated there.
        const int v = ViewOf(result.placeChairs[place]);
        if (!result.placeTaken[place] || v < 0 || !global.GetTableUser(static_cast<uint16_t>(result.placeChairs[place])))
            continue;
        gx::Node* order = Seek(result1, Format("order_nocard%d", v).c_str());
        LoadPicture(order, Path(Format("hint_rank%d.png", place + 1)));
        Show(order, true);
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        gx::Node* winlose = Seek(result1, Format("num_winlose%d", ViewOf(chair)).c_str());
        if (!global.GetTableUser(static_cast<uint16_t>(chair))) {
            SetText(winlose, "");
            continue;
        }
        const int64_t total = result.totals[chair];
        // Only gains get a sign of their own: 120 becomes "+120", -120 stays "-120". Zero is shown
        // as "0" and shares the colour of the gains.
        SetText(winlose, total > 0 ? Format("+%lld", total) : Format("%lld", total));
        if (total < 0)
            SetColour(winlose, 23, 192, 159);
        else
            SetColour(winlose, 234, 77, 62);
    }
    const int me = GetMeChairId();
    // Without a valid own chair the total is 0, which selects the win_type picture below, as a
    // real zero does.
    const int64_t own = me >= 0 && me < kChairs ? result.totals[me] : 0;
    if (result.resultType == 1 || result.resultType == 2) {
        LoadPicture(Seek(result2, "icon_restype"),
                    Path(Format(own < 0 ? "lose_type%d.png" : "win_type%d.png", result.resultType)));
    }
    SetText(Seek(result2, "num_basescore"), Format("%lld", result.baseScore));
    // The own team on the upper lines: the own chair and every second chair after it.
    static constexpr int kLineOffset[kChairs] = {0, 2, 4, 1, 3, 5};
    // The lines are laid out around the own chair, so none is filled without one. For me = 4 they
    // hold chairs 4, 0, 2 and then 5, 1, 3.
    for (int line = 0; line < kChairs && me >= 0 && me < kChairs; ++line) {
        const int chair = (me + kLineOffset[line]) % kChairs;
        gx::Node* row = Seek(result2, Format("player%d", line).c_str());
        const tagUserInfo* user = global.GetTableUser(static_cast<uint16_t>(chair));
        if (!user) {
            ClearResultLine(row, {"num_score", "num_bonus", "num_total"});
            continue;
        }
        Show(Seek(row, "icon_bankrupt"), result.bankrupt[chair]);
        if (result.bankrupt[chair]) Show(Seek(result2, "hint_bankrupt"), true);
        gx::Node* nick = Seek(row, "text_nick");
        SetText(nick, user ? user->szNickName : "");
        if (line == 0)
            SetColour(nick, 255, 0, 0);
        else
            SetColour(nick, 255, 255, 255);
        SetText(Seek(row, "num_score"), Format("%d", result.points[chair]));
        SetText(Seek(row, "num_bonus"), Format("%lld", result.bonus[chair]));
        SetText(Seek(row, "num_total"), Format("%lld", result.totals[chair]));
        // A chair without a user shows no face, not the one an earlier result left in the line.
        gx::Node* head = Seek(row, "img_head");
        Show(head, user != nullptr);
        if (user) global.loadFaceImage(head, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        // Finds the chair's place by searching the places: a match at index 1 loads
        // icon_order2.png. Places not taken are passed over before their chair is compared.
        for (int place = 0; place < kChairs; ++place) {
            if (!result.placeTaken[place] || result.placeChairs[place] != chair) continue;
            gx::Node* order = Seek(row, "img_order");
            LoadPicture(order, Path(Format("icon_order%d.png", place + 1)));
            Show(order, true);
        }
    }
    // In a friend room the coin text at each occupied seat takes the new room score.
    if (FriendRoom()) {
        for (int chair = 0; chair < kChairs; ++chair)
            if (global.GetTableUser(static_cast<uint16_t>(chair)))
                SetText(SeatItem(ViewOf(chair), "num_coin"), RoomScoreText(result.roomScores[chair]));
    }
}
