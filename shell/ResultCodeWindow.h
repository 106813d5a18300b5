#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class Picture;
class ScenePrincipale;
class Shape;
class View;

// The longest name kept: with it the code always encodes and the name fits its field.
inline constexpr int maxNameLength = 40;

// A typed name made safe for the ';'-separated code: no ';', no control or line-break
// characters, at most maxNameLength characters.
QString cleanName(const QString& typed);

// The text a result code carries: "22;NOM;prénom;Ex.NN;count;settings;score". The settings
// are options after its element 0, flattened and joined by ",".
QString resultCodeText(const QString& nom, const QString& prenom, const QString& idExo, double nbQuestions,
                       const QVariantList& options, double score);

// The window that shows the result code over the end panel: a veil, a band sliding down from
// the top of the stage and the CodeQR view on it.
class ResultCodeWindow : public QObject {
    Q_OBJECT
public:
    explicit ResultCodeWindow(ScenePrincipale& scene);

    // The end panel's btqrcode listens to this.
    void openQR();
    void ouvreFenQR();
    void initQRCode();
    void valideQR();
    void afficheQR();
    void fermeQR1();
    void fermeQR2();
    void modifieQR();

    QPointer<View> codeQR;
    QImage qr;             // the last code drawn
    QPointer<Picture> sp;  // the code on the window

private:
    View* makeWindow();
    void placeWindow(double y);
    void fermeQR();
    // The buttons (and fields) of state 1 or of state 2 listen, or stop listening.
    void armInput(bool on);
    void armDisplay(bool on);
    void focusField(View* field);

    ScenePrincipale& scene;
    QPointer<View> veil;
    QPointer<Shape> band;
};
