#pragma once

#include <QUrl>

// Every address the application can open, in one table: the author's mail, the two
// social-network pages and the pages of the more-apps cards. Never built from input.
namespace Links {

inline constexpr int cardCount = 24;

// A new mail to the author, its subject the application's name.
QUrl mailToAuthor();
QUrl firstNetwork();
QUrl secondNetwork();
// The page that card n (1 to 24) of the more-apps panel presents; empty for any other n.
QUrl appPage(int card);

}  // namespace Links
