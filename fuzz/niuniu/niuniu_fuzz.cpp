// Every NiuNiu server record and snapshot, for the three tables, from arbitrary bytes. The first byte
// picks the table and the record; the rest is the record.
#include <cstddef>
#include <cstdint>

#include "games/niuniu/nn_messages.h"

// Decodes one record per input and drops the result: the low four bits of the first byte choose
// one of fourteen readers, the high four choose the codec it runs on. The reader gets the
// remaining bytes with their exact count and fills a local record that nothing inspects, so a run
// exercises decoding alone, without a scene.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const NNCodec codecs[3] = {NNCodec(NNVariant::Six), NNCodec(NNVariant::Four),
                                      NNCodec(NNVariant::Five)};
    // 0x25 gives 2 % 3 = 2, the Five codec, and low bits 5, ReadCallBanker.
    const NNCodec& codec = codecs[(data[0] >> 4) % 3];
    const uint8_t* p = data + 1;
    // A one-byte input leaves n at 0 and p one past the end, so a reader must check n before it
    // touches p.
    const size_t n = size - 1;
    // Renumbering the cases would send saved inputs to different readers.
    switch (data[0] & 0x0F) {
    case 0: {
        NNGameStart r;
        codec.ReadGameStart(p, n, r);
        break;
    }
    case 1: {
        NNAddScore r;
        codec.ReadAddScore(p, n, r);
        break;
    }
    case 2: {
        NNSendCard r;
        codec.ReadSendCard(p, n, r);
        break;
    }
    case 3: {
        NNGameEnd r;
        codec.ReadGameEnd(p, n, r);
        break;
    }
    case 4: {
        NNOpenCard r;
        codec.ReadOpenCard(p, n, r);
        break;
    }
    case 5: {
        NNCallBanker r;
        codec.ReadCallBanker(p, n, r);
        break;
    }
    case 6: {
        NNScores r;
        codec.ReadScores(p, n, r);
        break;
    }
    case 7: {
        NNTrustee r;
        codec.ReadTrustee(p, n, r);
        break;
    }
    case 8: {
        NNGrabShown r;
        codec.ReadGrabShown(p, n, r);
        break;
    }
    case 9: {
        NNUserStandUp r;
        codec.ReadUserStandUp(p, n, r);
        break;
    }
    case 10: {
        NNFreeScene r;
        codec.ReadFreeScene(p, n, r);
        break;
    }
    case 11: {
        NNGrabScene r;
        codec.ReadGrabScene(p, n, r);
        break;
    }
    case 12: {
        NNBetScene r;
        codec.ReadBetScene(p, n, r);
        break;
    }
    // Takes 13, 14 and 15, so every first byte reaches a reader.
    default: {
        NNPlayScene r;
        codec.ReadPlayScene(p, n, r);
        break;
    }
    }
    return 0;
}
