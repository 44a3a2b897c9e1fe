// The voices of the five tables: the discarded tile, the operations, the win and the win's kind, DadAr's
// bids; family A from its counted sound lists, Z and C from their keyed sound tables, in the speaker's
// voice. What the tables ask the sound service for is read from the audio journal (no sound file is
// shipped, so a request is what shows).

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/random.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tests/support/scripted_random.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};
constexpr const char* kOp = "majiang/sound/op.mp3";

using qmtest::ScriptedRandom;


class ThirdVoices : public ThirdTable {
protected:
    void SetUp() override { gx::Audio::instance().reset(); }
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::setRandomSource(nullptr);
    }

    // The voices, the hu sound and the operation sound asked for since the last call, in order.
    std::vector<std::string> Voices() {
        std::vector<std::string> out;
        const std::string folder = std::string(G().folder) + "sound/";
        auto under = [](const std::string& path, const std::string& dir) { return path.compare(0, dir.size(), dir) == 0; };
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect &&
                (under(e.path, folder + "woman/") || under(e.path, folder + "man/") || e.path == folder + "op_hu.mp3" ||
                 e.path == kOp))
                out.push_back(e.path);
        gx::Audio::instance().clearJournal();
        return out;
    }
    // The file of a stem "<gender>/<name>" in the game's sound folder.
    std::string File(const std::string& stem) const { return std::string(G().folder) + "sound/" + stem + ".mp3"; }
    std::string V(const char* gender, const std::string& stem) const { return File(std::string(gender) + "/" + stem); }
    // A's sound list of a gender, every key counted once unless named.
    void OverlayPlist(const char* gender, const std::vector<std::pair<std::string, int>>& counts) {
        std::string body;
        for (const auto& [key, n] : counts)
            body += "<key>" + key + "</key><integer>" + std::to_string(n) + "</integer>";
        gx::FileUtils::instance().addOverlayFile(std::string(G().folder) + "sound/" + gender + "/sound.plist",
                                                 "<?xml version=\"1.0\"?><plist><dict>" + body + "</dict></plist>");
    }
    // Z and C's sound table with the named entries only (key, woman's count, man's count).
    void OverlayTable(const std::vector<std::tuple<std::string, int, int>>& rows) {
        std::string body;
        for (const auto& [key, w, m] : rows)
            body += "<s key=\"" + key + "\" count_w=\"" + std::to_string(w) + "\" count_m=\"" + std::to_string(m) +
                    "\" name=\"" + key + "\"/>";
        gx::FileUtils::instance().addOverlayFile(std::string(G().folder) + "sound/sound.xml",
                                                 "<sounds>" + body + "</sounds>");
    }
    void SetGender(uint16_t chair, uint8_t gender) {
        CGlobalUnits::getInstance()->m_RoomUserMap[2000u + chair].cbGender = gender;
    }
    void Discard(uint16_t chair, uint8_t tile) { ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), chair, tile, 3))); }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdVoices, ::testing::ValuesIn(kGames), GameName);
class DadArVoices : public ThirdVoices {};
INSTANTIATE_TEST_SUITE_P(Games, DadArVoices, ::testing::Values(kGames[2]), GameName);

TEST_P(ThirdVoices, ADiscardSpeaksItsTileInTheDiscardersVoice) {
    // Chairs 1 and 3 are men, 2 a woman; chair 3's gender byte is then set to `gender`.
    struct Case {
        uint16_t chair;
        uint8_t tile;
        uint8_t gender;
        const char* a;  // family A's file stem, "" for silence
        const char* zc; // Z and C's
    };
    const Case cases[] = {
        {1, 0x31, 1, "man/z1", "man/c27"},   {2, 0x09, 1, "woman/w9", "woman/c8"},
        {1, 0x11, 1, "man/s1", "man/c9"},    {2, 0x29, 1, "woman/t9", "woman/c26"},
        {1, 0x37, 1, "man/z7", "man/c33"},   {2, 0x43, 1, "woman/h1", ""}, // a flower: only A speaks it
        {1, 0x48, 1, "man/h6", ""},          {3, 0x31, 2, "", ""},         // a gender byte beyond man
    };
    Build(0);
    StartHand(0, kDeal13);
    Voices();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chair << " " << std::hex << int(c.tile));
        SetGender(3, c.gender);
        Discard(c.chair, c.tile);
        const std::string stem = F() == Fam::A ? c.a : c.zc;
        EXPECT_EQ(Voices(), stem.empty() ? std::vector<std::string>{} : std::vector<std::string>{File(stem)});
    }
    // A chair without a user is silent.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2003);
    Discard(3, 0x31);
    EXPECT_TRUE(Voices().empty());
}

TEST_P(ThirdVoices, RecordedVariantsArePickedAtRandom) {
    // Three recordings of the woman's tile 0x31 (and A's self-drawn win): the draws 0, 1, 2 pick the plain
    // file and the numbered ones; the win has one numbered file whatever the draw.
    if (F() == Fam::A) {
        OverlayPlist("woman", {{"z1", 3}, {"zimo", 3}});
    } else {
        OverlayTable({{"c27", 3, 1}});
    }
    Build(1);
    StartHand(0, kDeal13);
    Voices();
    ScriptedRandom draws({0, 1, 2, 5});
    gx::setRandomSource(&draws);
    const std::string stem = F() == Fam::A ? "z1" : "c27";
    for (int i = 0; i < 4; ++i)
        Discard(2, 0x31);
    EXPECT_EQ(Voices(), (std::vector<std::string>{V("woman", stem), V("woman", stem + "_1"), V("woman", stem + "_2"),
                                                  V("woman", stem + "_2")}));
    if (F() != Fam::A) return;
    // A self-drawn win of the woman at chair 2: draws 0, 1, 2.
    for (long draw : {0L, 1L, 2L}) {
        SCOPED_TRACE(draw);
        Build(1);
        StartHand(0, kDeal13);
        srv::Hu h;
        h.provider = 2;
        h.tile = 0x31;
        h.chiHuKind[2] = 0x0002;
        h.flags[2] = 0x01;
        h.hands[2] = kDeal13;
        h.hands[2].push_back(0x31);
        Voices();
        ScriptedRandom one({draw});
        gx::setRandomSource(&one);
        ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        const std::vector<std::string> v = Voices();
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.back(), V("woman", draw == 0 ? "zimo" : "zimo_1"));
        gx::setRandomSource(nullptr);
    }
}

TEST_P(ThirdVoices, AnOperationSpeaksItsWordThenTheOperationSound) {
    struct Case {
        uint8_t code;
        uint16_t op, provider;
        const char* a;  // A's stem
        const char* zc; // Z and C's
    };
    const Case cases[] = {
        {0x01, 1, 0, "man/chi", "man/chi"},
        {0x08, 2, 1, "woman/peng", "woman/peng"},
        {0x10, 1, 0, "man/gang", "man/gang"},
        {0x10, 2, 2, "woman/gang_an", "woman/an_gang"}, // a concealed gang
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code) << " " << c.op << " " << c.provider);
        Build(0);
        StartHand(0, kDeal13);
        Voices();
        const uint8_t tile = 0x05;
        ASSERT_TRUE(Feed(S::OperateResult,
                         srv::operateResult(F(), c.op, c.provider, c.code, tile, 0, 0, 0, {tile, tile, tile, tile})));
        EXPECT_EQ(Voices(), (std::vector<std::string>{File(F() == Fam::A ? c.a : c.zc), kOp}));
    }
}

TEST_P(ThirdVoices, AnOperationWithoutAVoiceIsSilentInAAndKeepsTheOperationSoundElsewhere) {
    // (what is missing) A peng of chair 1 with no recorded voice: A counts 0 variants and plays nothing at
    // all; Z and C find no entry and play the operation sound alone. No user at the chair: the same.
    for (bool noUser : {false, true}) {
        SCOPED_TRACE(noUser ? "no user" : "no voice");
        if (!noUser) {
            if (F() == Fam::A)
                OverlayPlist("man", {{"chi", 1}});
            else
                OverlayTable({{"chi", 1, 1}});
        }
        Build(0);
        if (noUser) CGlobalUnits::getInstance()->m_RoomUserMap.erase(2001);
        StartHand(0, kDeal13);
        Voices();
        ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 1, 0, 0x08, 0x05, 0, 0, 0, {5, 5, 5, 0})));
        EXPECT_EQ(Voices(), F() == Fam::A ? std::vector<std::string>{} : std::vector<std::string>{kOp});
        gx::FileUtils::instance().clearOverlay();
    }
}

TEST_P(ThirdVoices, TheWinVoicesOfEachGame) {
    // A win of the man at chair 1: the hu result (provider, A's hu kind, flags) and, in family C, the end
    // of the hand with the same flags and LongYou's ninth fan item. Expected: the voices after the hu
    // sound "op_hu.mp3", in order.
    struct Case {
        uint16_t kind;
        uint16_t provider;
        uint16_t chiHuKind;
        uint32_t flags;
        uint8_t item9;
        std::vector<const char*> voices;
    };
    const std::vector<Case> cases = {
        {60, 2, 0x0002, 0x01, 0, {"zimo"}}, // A: the kind's self-drawn bit, not the provider
        {60, 1, 0x0001, 0x01, 0, {"hu"}},
        {71, 2, 0x0002, 0x01, 0, {"zimo"}},
        {71, 1, 0x0000, 0x01, 0, {"hu"}},
        {67, 1, 0, 0x08 | 0x40, 0, {"chr_qianggang"}}, // the first row that matches
        {67, 2, 0, 0x40 | 0x20, 0, {"chr_qingyise"}},
        {67, 2, 0, 0x20, 0, {"chr_duiduihu"}},
        {67, 2, 0, 0x400, 0, {"chr_pinghu"}},
        {67, 1, 0, 0x01, 0, {"zimo"}}, // no kind: the plain voice, self-drawn
        {67, 2, 0, 0x01, 0, {"hu"}},
        {83, 1, 0, 0x01, 0, {"hu"}}, // self-drawn is "hu" too; no kind, no second voice
        {83, 2, 0, 0x04, 0, {"hu", "chr_gangkai"}},
        {83, 2, 0, 0x4000, 0, {"hu", "chr_gangkai"}},
        {83, 1, 0, 0x1000 | 0x800 | 0x100, 0, {"hu", "chr_tianhu"}},
        {83, 2, 0, 0x800 | 0x10, 0, {"hu", "chr_fourmagic"}},
        {83, 2, 0, 0x10 | 0x400, 0, {"hu", "chr_dabao"}},
        {83, 2, 0, 0x400, 0, {"hu", "chr_dujia"}},
        {83, 2, 0, 0x200, 0, {"hu", "chr_dandiao"}},
        {83, 2, 0, 0x100, 0, {"hu", "chr_bianhu"}},
        {84, 1, 0, 0x01, 0, {"hu"}},
        {84, 2, 0, 0x400, 3, {"hu", "chr_qidui_vip"}},
        {84, 2, 0, 0x400, 2, {"hu", "chr_qidui"}},
        {84, 2, 0, 0x4000 | 0x1000, 0, {"hu", "chr_qingfeng"}},
        {84, 2, 0, 0x200000 | 0x400, 3, {"hu", "chr_shisanyao"}},
        {84, 1, 0, 0x10000, 0, {"hu", "chr_tianhu"}},
        {84, 2, 0, 0x20000, 0, {"hu", "chr_dihu"}},
        {84, 2, 0, 0x80 | 0x1000, 0, {"hu", "chr_baotou"}},
        {84, 2, 0, 0x1000, 0, {"hu", "chr_qingyise"}},
        {84, 2, 0, 0x2000, 0, {"hu", "chr_hunyise"}},
        {84, 2, 0, 0x800, 0, {"hu", "chr_penghu"}},
        {84, 2, 0, 0x10 | 0x4, 0, {"hu", "chr_haidi"}},
        {84, 1, 0, 0x4, 0, {"hu", "chr_gangkai"}},
        {84, 2, 0, 0x40, 0, {"hu", "chr_quanluodi"}},
        {84, 2, 0, 0x20, 0, {"hu", "chr_dandiao"}},
    };
    for (const Case& c : cases) {
        if (c.kind != G().kind) continue;
        SCOPED_TRACE(testing::Message() << "provider " << c.provider << " flags " << std::hex << c.flags);
        Build(0);
        StartHand(0, kDeal13);
        srv::Hu h;
        h.provider = c.provider;
        h.tile = 0x31;
        h.chiHuKind[1] = c.chiHuKind;
        h.flags[1] = c.flags;
        h.hands[1] = kDeal13;
        h.hands[1].push_back(0x31);
        Voices();
        ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        if (F() == Fam::C) {
            srv::GameEndRecord e;
            e.provider = c.provider;
            e.tile = 0x31;
            e.flags[1] = c.flags;
            e.hands[1] = h.hands[1];
            e.items[1][8] = c.item9;
            e.typeCount = 2;
            ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        }
        std::vector<std::string> expected = {std::string(G().folder) + "sound/op_hu.mp3"};
        for (const char* v : c.voices)
            expected.push_back(V("man", v));
        EXPECT_EQ(Voices(), expected);
    }
}

TEST_P(DadArVoices, ABidSpeaksItsChoice) {
    struct Case {
        uint16_t chooser;
        uint8_t choice;
        const char* voice; // nullptr: silence
    };
    const Case cases[] = {{1, 0, "man/bao_result_0"}, {2, 7, "woman/bao_result_7"}, {1, 21, "man/bao_result_21"},
                          {1, 22, nullptr}, {2, 255, nullptr}};
    Build(0);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::StartBao, srv::startBao(1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.choice));
        Voices();
        ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(c.chooser, 2, c.choice, 1)));
        EXPECT_EQ(Voices(), c.voice ? std::vector<std::string>{File(c.voice)} : std::vector<std::string>{});
    }
}

} // namespace
} // namespace mj3test
