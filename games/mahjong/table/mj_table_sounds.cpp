// Voices in the player's gender for tiles, operations, wins and flowers, picked among numbered variants
// counted in a sound plist per gender; the table's music; the operation words with their particles and
// the banner of a discard that gives two or three winners. Every sound goes through the platform's
// sound service, which plays nothing while sound is off; the animations run regardless.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/state/global.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table.h"

namespace mjcore {
namespace {

// The gender byte is the index here, 0 for "woman" and 1 for "man". The same index picks the row
// of m_tileVoices, m_operateVoices and m_huVoices, so a new order here would pair the counts with
// the wrong folder.
const char* const kGenderFolder[2] = {"woman", "man"};
// The position is the voice number: entries 0 to 3 come from PlayOperateAnimation, and
// PlayBuhuaSound reads count 4. CountVoices fills m_operateVoices in this order, so a new word has
// to keep the positions of the old ones.
const char* const kOperateKeys[kOperateVoices] = {"chi", "peng", "gang", "gang_an", "buhua"};
// Position 1 is the win on the player's own tile, 0 the win on another chair's; PlayHuSound picks
// between them and CountVoices counts them in this order.
const char* const kHuKeys[kHuVoices] = {"hu", "zimo"};
// Nine tile indexes share a letter: index / 9 picks the letter and index % 9 + 1 the digit. Index
// 10 gives "s2" and index 33 gives "z7".
constexpr char kTileLetters[] = "wstzh";

// A file of the game's sound folder, made in one block: a table names several of them as it starts.
std::string SoundFile(const char* folder, const char* within, const char* file = "") {
    // The sizeof counts the literal's closing zero too, so the reserved length covers the three
    // parts and "sound/" with one character to spare.
    std::string path;
    path.reserve(std::strlen(folder) + std::strlen(within) + std::strlen(file) + sizeof "sound/");
    path.append(folder).append("sound/").append(within).append(file);
    return path;
}

// Variant 0 (the plain file) for fewer than two files, else one of the n at random.
int Pick(uint8_t n) { return n < 2 ? 0 : static_cast<int>(gx::lrand48() % n); }

// An effect picture drops 100 points into its place while it grows and fades in, waits, swells and is gone.
gx::FiniteTimeAction* EffectEntry() {
    // The three run together for 0.2 seconds. The move is relative, so the picture has to be
    // placed 100 points above its target, at scale 0.1 and opacity 0, before this runs; both users
    // of it do so.
    return gx::Spawn::create(gx::MoveBy::create(0.2f, {0.f, -100.f}), gx::FadeIn::create(0.2f),
                             gx::ScaleTo::create(0.2f, 1.f));
}
// RemoveSelf as the last step takes the picture off its parent, so no pointer to it has to be kept
// or cleaned up. From the end of the entry it lasts 0.3 + 0.1 + 0.1 = 0.5 seconds.
gx::FiniteTimeAction* EffectExit() {
    return gx::Sequence::create(gx::DelayTime::create(0.3f), gx::ScaleTo::create(0.1f, 1.5f),
                                gx::Spawn::create(gx::FadeOut::create(0.1f), gx::ScaleTo::create(0.1f, 0.1f)),
                                gx::RemoveSelf::create());
}

} // namespace

// The path ends in a slash, so a caller appends a file name or a gender folder to it directly.
std::string MJTableBase::SoundFolder() const { return SoundFile(m_settings.folder, ""); }

// A key the plist lacks counts as 0 files, which Pick turns into the plain file and
// PlayOperateAnimation into silence.
uint8_t MJTableBase::VoiceCount(const gx::ValueMap& dict, const std::string& key) {
    const auto it = dict.find(key);
    if (it == dict.end()) return 0;
    const int n = it->second.asInt();
    // Clamped before the cast, since a byte would wrap: 300 would become 44 instead of 255, and -1
    // would become 255 instead of 0.
    return static_cast<uint8_t>(n < 0 ? 0 : n > 255 ? 255 : n);
}

// Fills the count tables for both genders, which the play methods later draw their variants from.
// With voice sets the tables are left as they are.
void MJTableBase::LoadSoundConfig() {
    // Voices in sets are one file each: nothing to count.
    if (m_settings.voiceSets != 0) return;
    // Each gender has a list of its own at "sound/woman/sound.plist" and "sound/man/sound.plist",
    // so the two may offer different numbers of variants.
    for (int g = 0; g < 2; ++g)
        CountVoices(g, *gx::sharedValueMapFromFile(SoundFile(m_settings.folder, kGenderFolder[g], "/sound.plist")));
}

void MJTableBase::CountVoices(int gender, const gx::ValueMap& dict) {
    const int g = gender;
    // Bounded by the array and by the game's own number of voiced tiles. Counts past tileVoices
    // are not written, and PlayCardSound returns before it would read them.
    for (int i = 0; i < kTileVoices && i < m_settings.tileVoices; ++i) {
        // "w1" .. "h9": a letter of the suit and the digit, for every tile of every table started.
        const char key[] = {kTileLetters[i / 9], static_cast<char>('1' + i % 9), '\0'};
        m_tileVoices[g][i] = VoiceCount(dict, key);
    }
    // Only the key of the concealed gang's count can differ from game to game; the file that is
    // played still takes its name from kOperateKeys.
    for (int i = 0; i < kOperateVoices; ++i)
        m_operateVoices[g][i] = VoiceCount(dict, i == 3 ? m_settings.concealedGangCountKey : kOperateKeys[i]);
    for (int i = 0; i < kHuVoices; ++i)
        m_huVoices[g][i] = VoiceCount(dict, kHuKeys[i]);
}

// Gives -1 for a chair without a user or a gender byte above 1. Callers test for that before they
// use the result as an index into the count tables and kGenderFolder.
int MJTableBase::GenderOf(uint16_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    if (!user || user->cbGender > 1) return -1;
    return user->cbGender;
}

// Variant 0 names the plain file and variant v adds "_v": gender 1, key "peng" and variant 2 give
// "<folder>sound/man/peng_2.mp3". The gender must be 0 or 1, since it indexes kGenderFolder
// unchecked.
std::string MJTableBase::VoiceFile(int gender, const char* key, int variant) const {
    // The set's folder, when voices come in sets: "<n>/".
    char set[24] = "";
    // The remainder plus 1 gives 1 to voiceSets, so three sets yield "1/", "2/" or "3/". The draw
    // is made anew at each call, so two voices of one player can come from different sets.
    if (m_settings.voiceSets != 0) std::snprintf(set, sizeof set, "%ld/", gx::lrand48() % m_settings.voiceSets + 1);
    char file[160];
    if (variant != 0)
        std::snprintf(file, sizeof file, "%ssound/%s/%s%s_%d.mp3", m_settings.folder, kGenderFolder[gender], set, key,
                      variant);
    else
        std::snprintf(file, sizeof file, "%ssound/%s/%s%s.mp3", m_settings.folder, kGenderFolder[gender], set, key);
    return file;
}

// Turns the tile byte into an index, the index into a letter and digit, and draws one of the
// variants counted for that gender and tile.
void MJTableBase::PlayCardSound(uint16_t chair, uint8_t card) {
    const int gender = GenderOf(chair);
    const uint8_t index = mahjong::tiles::SwitchToCardIndex(card);
    // These tests come before the first table read below: a gender of -1 or an index past the
    // tables would read outside them.
    if (gender < 0 || index >= kTileVoices || index >= m_settings.tileVoices) return;
    char key[16];
    std::snprintf(key, sizeof key, "%c%u", kTileLetters[index / 9], static_cast<unsigned>(index % 9 + 1));
    const int variant = Pick(m_tileVoices[gender][index]);
    // In the joined naming variant 1 of "s4" is the file "s42". The number is already part of the
    // key, so VoiceFile is given variant 0 and adds no "_1" of its own.
    if (variant != 0 && m_settings.tileVariantJoined) {
        std::snprintf(key, sizeof key, "%c%u%u", kTileLetters[index / 9], static_cast<unsigned>(index % 9 + 1),
                      static_cast<unsigned>(variant + 1));
        Global().PlayGameSound(VoiceFile(gender, key, 0).c_str());
        return;
    }
    Global().PlayGameSound(VoiceFile(gender, key, variant).c_str());
}

// A winner who is also the provider has drawn the tile himself and says "zimo"; otherwise the word
// is "hu".
void MJTableBase::PlayHuSound(uint16_t chair, uint16_t provider) {
    if (chair >= m_playerCount) return;
    const int gender = GenderOf(chair);
    if (gender < 0) return;
    const int k = chair == provider ? 1 : 0;
    // With a count of 3 the plain file comes up one time in three and the "_1" file the other two;
    // a count of 0 or 1 leaves the plain file.
    const uint8_t n = m_huVoices[gender][k];
    // Every variant drawn but the plain one plays the first numbered file.
    const int variant = n >= 2 && gx::lrand48() % n != 0 ? 1 : 0;
    Global().PlayGameSound(VoiceFile(gender, kHuKeys[k], variant).c_str());
}

// Count 4 belongs to "buhua" in kOperateKeys. Pick gives 0 for a count of 0, so the plain file is
// still asked for when the list names none.
void MJTableBase::PlayBuhuaSound(uint16_t chair) {
    const int gender = GenderOf(chair);
    if (gender < 0) return;
    Global().PlayGameSound(VoiceFile(gender, "buhua", Pick(m_operateVoices[gender][4])).c_str());
}

void MJTableBase::PlayBackgroundMusic() {
    Global().StopBGMusic();
    Global().PlayBGMusic(SoundFile(m_settings.folder, "bg_music.mp3").c_str(), true);
}

// Draws the word at the player's seat, then takes the first voice route that applies:
// PlayOperateVoice, the fixed files, the hu effect, the plain voices, or the counted variants.
void MJTableBase::PlayOperateAnimation(uint16_t chair, uint8_t code, bool exposed) {
    if (chair >= m_playerCount || code == 0) return;
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair) return;
    const char* word = nullptr;
    int entry = -1;
    // The lowest bits are tested first, so a code with several bits set gets one word: 0x18 has
    // the peng and the gang bit and shows "peng".
    if (code & 0x07) {
        word = "chi";
        entry = 0;
    } else if (code & 0x08) {
        word = "peng";
        entry = 1;
    } else if (code & 0x10) {
        word = "gang";
        entry = exposed || m_settings.concealedGangSaysGang ? 2 : 3;
    } else if ((code & 0x20) && m_settings.fixedOperateVoices) {
        word = "chou";
        // This is one past the last index of kOperateKeys and m_operateVoices, so it must not
        // index them. The fixed-voice branch that admits this word also returns before either is
        // read.
        entry = kOperateVoices; // no counted variant
    } else if (code & 0x80) {
        word = "hu";
    } else {
        return;
    }
    const gx::Vec2 at = m_operateShowPos[seat];
    char file[64];
    std::snprintf(file, sizeof file, "majiang/ani_%s.png", word);
    // The hu word leaves entry at -1, which from here on marks the case without an index.
    const bool hu = entry < 0;
    if (!hu) {
        PlayEffectPicture(seat, file, true);
    } else if (gx::Sprite* picture = gx::Sprite::create(file); picture && m_aniPanel) {
        // The picture starts where EffectEntry expects it: 100 points high, tiny and transparent.
        picture->setPosition({at.x, at.y + 100.f});
        picture->setScale(0.1f);
        picture->setOpacity(0);
        m_aniPanel->addChild(picture, 2);
        // The hu burst waits for the entry to end, 0.2 seconds in, while the other words burst at
        // once in PlayEffectPicture. The position is captured by value because the callback runs
        // after this method has returned.
        picture->runAction(gx::Sequence::create(EffectEntry(), gx::CallFunc::create([this, at] {
                                                    UIplayParticle(m_aniPanel, "majiang/Particle/mjaction2.plist", at,
                                                                   1.f, 1.f);
                                                }),
                                                EffectExit()));
    }
    // PlayOperateVoice gets the first chance for the words with an index below kOperateVoices;
    // when it returns true, none of the routes below plays a second voice over it.
    if (!hu && entry < kOperateVoices && PlayOperateVoice(chair, word, exposed)) return;
    if (m_settings.fixedOperateVoices) {
        const tagUserInfo* user = TableUser(chair);
        if (!user) return;
        // The gender byte is read directly and not through GenderOf, so a byte above 1 speaks as
        // "man" here instead of falling silent.
        const std::string voice =
            SoundFolder() + (user->cbGender != 0 ? "man/" : "woman/") + word + ".mp3";
        Global().PlayGameSound(voice.c_str());
        Global().PlayGameSound("majiang/sound/op.mp3");
        return;
    }
    // The hu must leave here: below, entry would be used as an index while it is -1. The spoken
    // word comes from PlayHuSound.
    if (hu) {
        if (m_settings.huEffectSound) Global().PlayGameSound((SoundFolder() + "op_hu.mp3").c_str());
        return;
    }
    if (m_settings.plainOperateVoices) {
        // Any gender byte but a woman's speaks with the man's voice.
        const tagUserInfo* user = TableUser(chair);
        if (!user) return;
        // By now entry can only be 0 to 3: the hu and the "chou" word have both returned above, so
        // it is a valid index into kOperateKeys.
        Global().PlayGameSound(VoiceFile(user->cbGender != 0 ? 1 : 0, kOperateKeys[entry], 0).c_str());
        Global().PlayGameSound("majiang/sound/op.mp3");
        return;
    }
    const int gender = GenderOf(chair);
    if (gender < 0) return;
    const uint8_t n = m_operateVoices[gender][entry];
    // No counted file means no voice and no operation sound either. It also keeps the remainder
    // below from dividing by 0.
    if (n == 0) return;
    const int variant = static_cast<int>(gx::lrand48() % n);
    Global().PlayGameSound(VoiceFile(gender, kOperateKeys[entry], variant).c_str());
    Global().PlayGameSound("majiang/sound/op.mp3");
}

// The result says whether the picture could be created, even when there is no panel to show it on.
// A caller that wants the burst in any case passes burstWithoutPicture.
bool MJTableBase::PlayEffectPicture(uint16_t seat, const std::string& file, bool burstWithoutPicture) {
    if (seat >= kSeats) return false;
    const gx::Vec2 at = m_operateShowPos[seat];
    gx::Sprite* picture = gx::Sprite::create(file);
    if (picture && m_aniPanel) {
        picture->setPosition({at.x, at.y + 100.f});
        picture->setScale(0.1f);
        picture->setOpacity(0);
        m_aniPanel->addChild(picture, 2);
        picture->runAction(gx::Sequence::create(EffectEntry(), EffectExit()));
    }
    if (picture || burstWithoutPicture) UIplayParticle(m_aniPanel, "majiang/Particle/mjaction.plist", at, 1.f, 1.f);
    return picture != nullptr;
}

// Shows the banner at the seat of the given chair for two or three winners; any other number draws
// nothing.
void MJTableBase::PlayFangPaoAni(uint16_t chair, int winners) {
    if (winners != 2 && winners != 3) return;
    const uint16_t seat = SwitchViewChairID(chair);
    if (seat == kNoChair || !m_aniPanel) return;
    const bool two = winners == 2;
    gx::Sprite* banner = gx::Sprite::create(two ? "majiang/pao_er.png" : "majiang/pao_san.png");
    if (!banner) return;
    banner->setName("mj_multi_win");
    banner->setPosition(m_operateShowPos[seat]);
    banner->setScale(0.5f);
    m_aniPanel->addChild(banner, 100);
    // These points are relative to the banner, since the marks are its children and so scale and
    // vanish with it.
    static const gx::Vec2 kTwo[] = {{154, 66}, {256, 44}};
    static const gx::Vec2 kThree[] = {{121, 73}, {240, 30}, {345, 60}};
    for (int i = 0; i < winners; ++i) {
        gx::Sprite* mark = gx::Sprite::create(two ? "majiang/pao_er_s.png" : "majiang/pao_san_s.png");
        if (!mark) continue;
        mark->setPosition(two ? kTwo[i] : kThree[i]);
        mark->setVisible(false);
        banner->addChild(mark, i == 0 ? 101 : 102);
        // The marks appear one after another at 0.2, 0.4 and 0.6 seconds, each with its own sound.
        mark->runAction(gx::Sequence::create(gx::DelayTime::create(0.2f * (i + 1)), gx::Show::create(),
                                             gx::CallFunc::create([] { Global().PlayGameSound("majiang/sound/pao.mp3"); })));
    }
    // The banner has to outlast its last mark: with two it shrinks from 0.7 seconds on (last mark
    // at 0.4), with three from 1.0 (last mark at 0.6).
    banner->runAction(gx::Sequence::create(gx::ScaleTo::create(0.1f, 1.f), gx::DelayTime::create(two ? 0.6f : 0.9f),
                                           gx::ScaleTo::create(0.1f, 0.5f), gx::RemoveSelf::create()));
}

} // namespace mjcore
