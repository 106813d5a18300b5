#include "shell/Links.h"

#include <QUrlQuery>

#include <array>
#include <variant>

namespace Links {

namespace {

const QString authorAddress = QStringLiteral("auteur@velmira.example");
const QString mailSubject = QStringLiteral("Velmira");
const QString networkOne = QStringLiteral("https://social.example/@velmira");
const QString networkTwo = QStringLiteral("https://entraide.example/@velmira");
// The education site lists each app on one page, by number.
const QString educationBase = QStringLiteral("https://apps.education.example/app?id=");
const QString makerBase = QStringLiteral("https://velmira.example/applis/");

// A card's page: a page number on the education site, or a page of the maker's own site.
using Page = std::variant<int, const char*>;

const std::array<Page, cardCount> pages = {
    4102, 4107, 4113, 4118, 4121, 4126, 4130, 4135, 4139, 4144, 4150, 4153,
    4158, 4162, 4167, 4171,
    4176, 4176,  // one app, shown on two cards
    "carnet-de-calcul",
    4180, 4184, 4189,
    "mots-croises",
    "velmira",
};

}  // namespace

QUrl mailToAuthor()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(authorAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(mailSubject)));
    url.setQuery(query);
    return url;
}

QUrl firstNetwork() { return QUrl(networkOne); }
QUrl secondNetwork() { return QUrl(networkTwo); }

QUrl appPage(int card)
{
    if (card < 1 || card > cardCount)
        return {};
    const Page& page = pages[size_t(card - 1)];
    if (const int* id = std::get_if<int>(&page))
        return QUrl(educationBase + QString::number(*id));
    return QUrl(makerBase + QString::fromLatin1(std::get<const char*>(page)));
}

}  // namespace Links
