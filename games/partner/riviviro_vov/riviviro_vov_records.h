#pragma once
// The records only RiviViro VOV's server sends, each decoded after its size is checked: a record shorter
// than its layout, a seat that is neither a chair of the table nor 255 where 255 means none, a card byte
// that is no card or a trump code beyond 0 to 5 gives nothing.
#include <cstdint>
#include <optional>

#include "games/partner/table/partner_table_settings.h"

namespace vov {

// The knock turn (122): who acted and how, whose turn it is, and the end of the knocks.
struct ViewQiao {
    uint16_t acted;
    uint16_t turn; // above 4: nobody
    bool hasActed;
    uint8_t cards[2];
    uint8_t count;
    uint8_t qiaoEnable[6];
    uint8_t dogEnable[6];
    uint8_t seconds;
    uint8_t banker;
    uint8_t trumpCode;
    bool knocked;
    bool jokerPicture;
    uint8_t stage;
    bool over;
    uint8_t qiaoChair, qiaoCode;
};
constexpr uint16_t kViewQiaoSize = 60;
std::optional<ViewQiao> ReadViewQiao(const partner::TableSettings& s, const void* data, uint16_t size);

// The colour choice (130): the seat that chooses and which buttons it may use.
struct ViewChooseColor {
    uint16_t seat;
    uint8_t count;
    uint8_t seconds;
    uint8_t allowed[6];
    bool restrict;
};
constexpr uint16_t kViewChooseColorSize = 40;
std::optional<ViewChooseColor> ReadViewChooseColor(const partner::TableSettings& s, const void* data,
                                                   uint16_t size);

// The dog card (125): the called card, the trump, the dog's seat and the first leader.
struct SelectDog {
    uint8_t card;
    uint8_t count;
    uint8_t trumpCode;
    uint8_t dogSeat;
    uint16_t leader;
};
constexpr uint16_t kSelectDogSize = 40;
std::optional<SelectDog> ReadSelectDog(const partner::TableSettings& s, const void* data, uint16_t size);

} // namespace vov
