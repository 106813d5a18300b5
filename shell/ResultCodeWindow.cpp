/*
 * Builds the text of the result code and shows it as a picture in a window that slides in from the
 * top. openQR fades in a veil, ouvreFenQR brings down band and window, and initQRCode arms the
 * name fields. valideQR then checks and stores the names, switches the window to its second state
 * and has afficheQR draw the code. modifieQR goes back to typing with a new window, and both close
 * buttons end in fermeQR. The controls of one state are disarmed before the other takes over, and
 * the veil pointer doubles as the sign that the window is open.
 */
#include "shell/ResultCodeWindow.h"

#include "platform/Picture.h"
#include "platform/QrCode.h"
#include "platform/Shape.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QGuiApplication>
#include <QInputMethod>


#include <algorithm>

namespace {

// Width over height, about 2.62: makeWindow divides the stage width by it to get the tallest
// window that fits across. A stage 1000 wide and 800 high allows about 382, less than the band's
// 400.
constexpr double windowRatio = 1024.0 / 391.0;
constexpr double slideSeconds = 0.3;

bool sendsNoCount(const QString& idExo)
{
    // A dash stands in for the count of these exercises, so the text keeps its seven fields.
    return idExo == u"Ex.67" || idExo == u"Ex.77" || idExo == u"Ex.78";
}

// These two send the score bare: 12 is written "12", where the others write "12%".
bool sendsPoints(const QString& idExo) { return idExo == u"Ex.77" || idExo == u"Ex.78"; }

// A number as it is usually written: no exponent, no trailing zeros, never "-0".
QString numberText(double d)
{
    // Negative zero compares equal to 0 and so takes the first branch; 10.0 gives "10" and 0.5
    // gives "0.5".
    return d == 0 ? QStringLiteral("0") : QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// A setting as text; a list gives its elements joined by ",", so nested lists come out flat.
QString settingText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList parts;
        for (const QVariant& e : v.toList())
            parts << settingText(e);
        // The list 1, [2, 3] comes out as "1,2,3". An empty inner list still counts as an element,
        // so 1, [], 2 gives "1,,2".
        return parts.join(QLatin1Char(','));
    }
    default:
        return v.toString();  // integers in decimal, texts as they are, nothing for a null
    }
}

TextField* field(View* window, QStringView name) { return window->childAs<TextField>(name); }

}  // namespace

QString cleanName(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        const QChar::Category cat = c.category();
        if (c == u';' || cat == QChar::Other_Control || cat == QChar::Separator_Line
            || cat == QChar::Separator_Paragraph)
            continue;
        out += c;
    }
    // The limit counts UTF-16 units left after the filter. A character lying on units 40 and 41
    // would be split by the cut, so its first half goes too and 39 units remain.
    if (out.size() > maxNameLength) {
        out.truncate(maxNameLength);
        if (out.back().isHighSurrogate())
            out.chop(1);  // never half a character
    }
    return out;
}

QString resultCodeText(const QString& nom, const QString& prenom, const QString& idExo, double nbQuestions,
                       const QVariantList& options, double score)
{
    QStringList settings;
    for (qsizetype i = 1; i < options.size(); ++i)
        settings << settingText(options[i]);
    // The dash follows the settings as one more element: options 0, 3 give "3,-".
    if (idExo == u"Ex.67")
        settings << QStringLiteral("-");
    const QString count = sendsNoCount(idExo) ? QStringLiteral("-") : numberText(nbQuestions);
    const QString points = sendsPoints(idExo) ? numberText(score) : numberText(score) + u'%';
    // The name is put in capitals before it is cleaned because capitals can be longer ("ß" becomes
    // "SS") and the cut must come last. Names "abc" and "Def", Ex.12, 10 questions, options 0, 2,
    // 10 and score 80 give "22;ABC;Def;Ex.12;10;2,10;80%".
    return QStringList{QStringLiteral("22"), cleanName(nom.toUpper()), cleanName(prenom), idExo, count,
                       settings.join(QLatin1Char(',')), points}
        .join(QLatin1Char(';'));
}

ResultCodeWindow::ResultCodeWindow(ScenePrincipale& scene) : scene(scene)
{
    // The getter reads the pointer at each call, so it follows the new window that modifieQR puts
    // there.
    scene.registerViewField(QStringLiteral("codeQR"), [this] { return codeQR.data(); });
}

// ------------------------------------------------------------------------------------ opening

void ResultCodeWindow::openQR()
{
    if (veil)
        return;  // already open
    // The window's veil is its own: fondTrans keeps whatever the exercise holds in it.
    const QPointer<View> exerciseVeil = scene.fondTrans;
    // addFondTrans writes its new veil into scene.fondTrans, hence the pointer saved before the
    // call and put back after it.
    veil = scene.addFondTrans();
    scene.fondTrans = exerciseVeil;
    // The veil arrives at its final opacity, which is kept as the target of the fade before it
    // drops to 0.
    const double alpha = veil->alpha();
    veil->setAlpha(0);
    scene.tweens().to(veil, slideSeconds).alpha(alpha).onComplete([this] { ouvreFenQR(); });
}

void ResultCodeWindow::ouvreFenQR()
{
    const double bandHeight = scene.hauteurScene / 2;
    band = new Shape(QStringLiteral("bandeQR"));
    band->addRect(QRectF(0, 0, scene.largeurScene, bandHeight), Palette::band);
    ScenePrincipale::shadow45(band);
    band->setY(-bandHeight);
    codeQR = makeWindow();
    // Band and window start one band height too high and move by the same distance in the same
    // time, so they travel as one. With a band of 400 and a window of 382, the window goes from
    // -391 to 9.
    placeWindow(-bandHeight);
    scene.stage.add(band.data());
    scene.stage.add(codeQR.data());
    scene.tweens().to(band, slideSeconds).y(0);
    scene.tweens().to(codeQR, slideSeconds).y(codeQR->y() + bandHeight).onComplete([this] { initQRCode(); });
}

View* ResultCodeWindow::makeWindow()
{
    View* w = makeView(QStringLiteral("CodeQR"));
    TextField* nom = field(w, u"ch_Nom");
    TextField* prenom = field(w, u"ch_Prenom");
    nom->setMaxLength(maxNameLength);
    prenom->setMaxLength(maxNameLength);
    // Names stored by an earlier validation are filled in again, so they need not be retyped.
    nom->setText(scene.nom.toUpper());
    prenom->setText(scene.prenom);
    // As high as the band, unless the stage is too narrow for that width.
    w->fitHeight(std::min(scene.hauteurScene / 2, scene.largeurScene / windowRatio));
    return w;
}

// Centred across the stage and down the band whose top is at y.
void ResultCodeWindow::placeWindow(double y)
{
    codeQR->setPos(scene.largeurScene / 2 - codeQR->width() / 2, y + (scene.hauteurScene / 2 - codeQR->height()) / 2);
}

void ResultCodeWindow::initQRCode()
{
    armInput(true);
    focusField(codeQR->child(u"ch_Nom"));
}

namespace {
template <typename Slot>
void listen(bool on, View* sender, void (View::*signal)(View*), ResultCodeWindow* receiver, Slot slot)
{
    // Slots are passed as member functions because disconnect can find those again, which it could
    // not do with a lambda.
    if (on)
        QObject::connect(sender, signal, receiver, slot);
    else
        QObject::disconnect(sender, signal, receiver, slot);
}
}  // namespace

void ResultCodeWindow::armInput(bool on)
{
    // Calls with true and false must alternate: arming twice would connect each slot twice and run
    // it twice per press.
    listen(on, codeQR->child(u"btFermer"), &View::clicked, this, &ResultCodeWindow::fermeQR1);
    listen(on, codeQR->child(u"btValider"), &View::clicked, this, &ResultCodeWindow::valideQR);
    // A press anywhere on a field's card focuses it, not only on its line of text.
    for (auto name : {u"ch_Nom", u"ch_Prenom"})
        listen(on, codeQR->child(name), &View::pressed, this, &ResultCodeWindow::focusField);
    if (!on)
        QGuiApplication::inputMethod()->hide();  // typing is over
}

void ResultCodeWindow::armDisplay(bool on)
{
    listen(on, codeQR->child(u"btQuitter"), &View::clicked, this, &ResultCodeWindow::fermeQR2);
    listen(on, codeQR->child(u"btModifier"), &View::clicked, this, &ResultCodeWindow::modifieQR);
}

void ResultCodeWindow::focusField(View* f)
{
    if (auto* t = qobject_cast<TextField*>(f))
        t->focusInput();
}

// --------------------------------------------------------------------------------- validation

void ResultCodeWindow::valideQR()
{
    TextField* chNom = field(codeQR, u"ch_Nom");
    TextField* chPrenom = field(codeQR, u"ch_Prenom");
    // The length is tested on the cleaned text: ";;ab" counts as 2 characters and is refused.
    const QString nom = cleanName(chNom->text().toUpper());
    const QString prenom = cleanName(chPrenom->text());
    if (nom.size() <= 2 || prenom.size() <= 2) {
        field(codeQR, u"alerte")->setText(QStringLiteral("Les nom et prénom doivent contenir plus de 2 caractères."));
        return;
    }
    // The controls are looked up by name in the window, so they are disarmed while the first state
    // is still on show.
    armInput(false);
    scene.nom = nom;
    scene.prenom = prenom;
    chNom->setText(nom);
    chPrenom->setText(prenom);
    codeQR->gotoState(2);
    afficheQR();
    armDisplay(true);
}

void ResultCodeWindow::afficheQR()
{
    qr = QrCode::encode(
        resultCodeText(scene.nom, scene.prenom, scene.idExo, scene.nbQuestions, scene.options, scene.score));
    // On failure only the message appears; valideQR still arms the second state, so the user can
    // close or go back to the names.
    if (qr.isNull()) {
        field(codeQR, u"alerte")->setText(QStringLiteral("Le code n'a pas pu être créé."));
        return;
    }
    View* cible = codeQR->child(u"cibleQR");
    sp = codeQR->add(new Picture(qr, QStringLiteral("sp")));
    sp->setSmooth(false);  // sharp modules read best
    sp->setPos(cible->pos());
    // One factor for both directions keeps the code square: an image 29 pixels wide on a target
    // 290 wide is scaled by 10.
    sp->setScaleXY(cible->width() / qr.width());
}

// ------------------------------------------------------------------------------------ closing

void ResultCodeWindow::fermeQR1()
{
    armInput(false);
    fermeQR();
}

void ResultCodeWindow::fermeQR2()
{
    armDisplay(false);
    fermeQR();
}

void ResultCodeWindow::fermeQR()
{
    const double bandHeight = scene.hauteurScene / 2;
    scene.tweens().to(band, slideSeconds).y(band->y() - bandHeight);
    scene.tweens().to(veil, slideSeconds).alpha(0);
    scene.tweens().to(codeQR, slideSeconds).y(codeQR->y() - bandHeight).onComplete([this] {
        // Until this point the veil still exists, so openQR ignores a press made during the
        // closing slide.
        scene.removeField(veil);
        scene.removeField(codeQR);
        scene.removeField(band);
        sp = nullptr;
    });
}

void ResultCodeWindow::modifieQR()
{
    armDisplay(false);
    scene.removeField(codeQR);
    sp = nullptr;
    codeQR = makeWindow();
    // Veil and band have stayed in place, so the new window goes straight to its final position
    // without a slide.
    placeWindow(0);
    scene.stage.add(codeQR.data());
    initQRCode();
}
