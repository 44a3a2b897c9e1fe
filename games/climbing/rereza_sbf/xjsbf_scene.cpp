#include "games/climbing/rereza_sbf/xjsbf_scene.h"

#include "games/climbing/equal_bomb_table/equal_bomb_table_impl.h"

template class climbing::EqualBombTable<XJSBFGame>;

XJSBFPoker* XJSBFPoker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new XJSBFPoker();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

void XJSBFScene::PlayOtherEffect(int kind, bool male) {
    switch (kind) {
    case kSoundDispatch:
        PlaySound(Voice(male, "card_dispatch.mp3"));
        break;
    case kSoundSpades3:
        PlaySound(Voice(male, Format("spades3_%d.mp3", Random(2))));
        break;
    case kSoundDrawCard:
        PlaySound(Path("Common/dispathCard.mp3"));
        break;
    case kSoundClickCard:
        PlaySound(Path("Common/clickCard.mp3"));
        break;
    case kSoundPass:
        if (Random(10) == 9)
            PlaySound(Voice(male, Format("card_pass%d.mp3", Random(3))));
        else
            PlaySound(Path("Common/card_pass.mp3"));
        break;
    case kSoundFirstOrder:
        PlaySound(Voice(male, Format("firstOrder%d.mp3", Random(3))));
        break;
    case kSoundWin:
        PlaySound(Path("Common/gamewin.mp3"));
        break;
    case kSoundFail:
        PlaySound(Path("Common/gamefail.mp3"));
        break;
    default:
        break;
    }
}

void XJSBFScene::PlayNamedCall(uint8_t type, uint8_t value, bool male) {
    if (type == Logic::kTypeSingle && value == 15) {
        const int r4 = Random(4);
        if (r4 <= 1)
            PlaySound(Voice(male, "1_15_" + std::to_string(r4) + ".mp3"));
        else
            PlaySound(Voice(male, Format("single%d.mp3", Random(2))));
    } else if (type == Logic::kTypeSingle && value >= 16) {
        PlaySound(Voice(male, "1_" + std::to_string(value) + "_" + std::to_string(Random(2)) + ".mp3"));
    } else if (type == Logic::kTypeSingle) {
        PlaySound(Voice(male, Format("single%d.mp3", Random(2))));
    } else if (type == Logic::kTypePair) {
        PlaySound(Voice(male, Format("double%d.mp3", Random(2))));
    } else if (type == Logic::kTypeTriple) {
        PlaySound(Voice(male, Format("three%d.mp3", Random(2))));
    }
}

void XJSBFScene::PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male, uint8_t previousType,
                                   uint8_t previousCount) {
    if (type == Logic::kTypeBomb) {
        if ((previousType == Logic::kTypeBomb && previousCount < count) || m_nBombSound == 1)
            PlaySound(Path("Common/bomb.mp3"));
        else if (count <= 6)
            PlaySound(Voice(male, Format("bomb%d.mp3", Random(3))));
        else
            PlaySound(Voice(male, std::to_string(count) + "bomb_" + std::to_string(Random(2)) + ".mp3"));
        return;
    }
    if (type < Logic::kTypeSingle || type > Logic::kTypeTriple) return;
    if (previousType == 0) {
        PlayNamedCall(type, value, male);
        return;
    }
    const bool joker = type == Logic::kTypeSingle && value >= 16;
    if (Random(10) <= 8) {
        if (joker)
            PlayNamedCall(type, value, male);
        else
            PlaySound(Path(Format("Common/outCard%d.mp3", Random(2))));
    } else if (Random(2) == 0) {
        if (joker)
            PlayNamedCall(type, value, male);
        else
            PlaySound(Voice(male, Format("outCard%d.mp3", Random(2))));
    } else {
        PlayNamedCall(type, value, male);
    }
}

void XJSBFScene::FillResult(const Records::Balance& result) {
    gx::Node* result1 = Seek("Panel_Result1");
    gx::Node* result2 = Seek("Panel_Result2");
    const bool friendRoom = IsFriendRoom();
    SetText(Seek(result2, "num_basescore"), Format("%lld", result.baseScore));
    Show(Seek(result2, "num_basescore"), !friendRoom);
    Show(Seek(result2, "word_basescore"), !friendRoom);
    const int me = GetMeChairId();
    const int64_t own = me >= 0 && me < kChairs ? result.totals[me] : 0;
    SetPicture(Seek(result2, "icon_restype"),
               Path(Format(own >= 0 ? "win_type%d.png" : "lose_type%d.png", result.resultType)));
    auto& global = *CGlobalUnits::getInstance();
    for (int place = 1; place <= kChairs; ++place) {
        const int chair = result.placeChairs[place - 1];
        const tagUserInfo* user = chair >= 0 ? global.GetTableUser(static_cast<uint16_t>(chair)) : nullptr;
        const int v = ViewOf(chair);
        if (!user || v < 0) continue;
        gx::Node* line = Seek(result2, Format("player%d", v).c_str());
        global.loadFaceImage(Seek(line, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        SetText(Seek(line, "text_nick"), user->szNickName);
        gx::Node* order = Seek(result1, Format("order_nocard%d", v).c_str());
        gx::Node* icon = Seek(line, "img_order");
        if (result.placeTaken[place - 1]) {
            SetPicture(order, Path(Format("hint_rank%d.png", place)));
            SetPicture(icon, Path(Format("icon_order%d.png", place)));
        }
        Show(order, result.placeTaken[place - 1]);
        Show(icon, result.placeTaken[place - 1]);
        const int32_t points = result.points[chair];
        SetText(Seek(line, "num_score"), points > 0 ? "+" + std::to_string(points) : std::to_string(points));
        SetText(Seek(line, "num_bonus"), Signed(result.bonus[chair]));
        SetText(Seek(line, "num_total"), Signed(result.totals[chair]));
        gx::Node* winlose = Seek(result1, Format("num_winlose%d", v).c_str());
        SetText(winlose, Signed(result.totals[chair]));
        if (result.totals[chair] < 0)
            SetColour(winlose, 23, 192, 159);
        else
            SetColour(winlose, 234, 77, 62);
        if (friendRoom) {
            SetText(SeatItem(v, "num_coin"), RoomScoreText(result.roomScores[chair]));
        } else if (result.bankrupt[chair]) {
            Show(Seek(line, "icon_bankrupt"), true);
            Show(Seek(result2, "hint_bankrupt"), true);
        }
    }
    for (int v = 0; v < kChairs; ++v)
        Show(SeatItem(v, "hint_order"), false);
}
