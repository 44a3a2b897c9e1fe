#pragma once
// Requests to the login server (socket 1) and the friend service (socket 3). Each fills its record from
// its arguments and the global state and sends it; each returns 1 when sent, 0 when not (socket not
// connected). Texts are passed as they go on the wire (GBK); a text longer than its field is cut at a
// character boundary.
#include <string>

namespace net_plaza {

// Login server.
int LogonAccounts(const char* account, const char* password);
int RegisterAccounts(const char* text);

// Friend service.
int GetSessionid();
int GetServerIDByGroup(unsigned short kind, unsigned short group);
int QueryBankInfo();
int BankCun(unsigned int amount);
int BankQu(unsigned int amount);
// type 1000 voice (value: its length), 1001 text, anything else an expression number (no text).
int PlazaChat(unsigned int target, unsigned short type, std::string& text, unsigned short value);
int ReqAddFriend(unsigned int user);
int AggreeAddFriend(unsigned int user);
int RepulseAddFriend(unsigned int user);
int ReqDeleteFriend(unsigned int user);
// Empties the list of friends being received first, so the list replies fill a fresh one.
int ReqFriendList();
int InviteFriendToGame(unsigned int friendId, unsigned short server, unsigned short table, const char* key);
int searchUsers(const char* text);
int keySearchUsers(const char* text);
int RepulseInvite(unsigned int inviter);

} // namespace net_plaza
