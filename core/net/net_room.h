#pragma once
// Requests to the game server (socket 2), apart from the frame's and the games' own messages. Each
// returns 1 when sent, 0 when not (socket not connected). Texts are passed as they go on the wire (GBK);
// a text longer than its field is cut at a character boundary.
#include <string>

namespace net_room {

int LogonUserID(unsigned int user, const char* password);
// The logon record again (own user id and password digest) under sub 4: asks for the own score anew.
int RequestUpdateScore();
int sendGameOption(bool allowLookon);
int sendReady();
int requstLockTable(bool lock);
int reusetLookon();
int allowLookon(unsigned int user, unsigned char allow);
// The friend-room custom rule of the global state, as stored.
int sendCustomRule();
int sendUserChat(std::string& text);
int sendExpression(unsigned short index);
int sendVoiceMessage(unsigned int length, std::string& file);
int userLookon(unsigned short table, unsigned short chair);
// 0xFFFF table and chair ask for any free seat; a null password sends an empty field.
int sendSitDown(unsigned short table, unsigned short chair, const char* password);
int sendStandUp(unsigned short table, unsigned short chair, bool force);
int requestChoujiang();
int sendBuyProperty(unsigned char prop, int count, unsigned int target);
int QueryBankInfo();
int BankCun(unsigned int amount);
int BankQu(unsigned int amount);

} // namespace net_room
