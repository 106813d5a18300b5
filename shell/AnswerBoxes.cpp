/*
 * Builds a row of answer boxes and keeps one target field, scene.textCible, as the place being
 * typed into. begin() stops the previous row, makes the first box, then brings the keypad and the
 * instruction line; later boxes come and go at the end of the row. arm() stores a box's press
 * links and frame callback under its pointer and unhook() drops them, so a box is unhooked before
 * it is removed. freeze() ends the answering but leaves the boxes in view, while teardown() stops
 * what still runs and leaves the views to their owner.
 */
#include "shell/AnswerBoxes.h"

#include "shell/ConfigServices.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace {
const QColor labelTarget{0x16, 0x64, 0x85};
constexpr double tintSeconds = 0.3;
}  // namespace

const QString AnswerBoxes::emptyText = QStringLiteral("...");

AnswerBoxes::AnswerBoxes(ScenePrincipale& scene, std::function<void(View*)> adopt)
    : scene(scene), adopt_(std::move(adopt))
{
}

// teardown() works through the scene's clock and keypads, so the scene has to outlive this object.
AnswerBoxes::~AnswerBoxes() { teardown(); }

const AnswerBoxes::Kind& AnswerBoxes::kindOf(const View* box) const
{
    // The first kind goes by position in boxes_, so a box must be listed before its kind is asked;
    // one not listed gets the common kind.
    if (setup_.firstKind && !boxes_.isEmpty() && boxes_.first() == box)
        return *setup_.firstKind;
    return setup_.kind;
}

bool AnswerBoxes::unfilled(const QString& text) const
{
    // A rule given in the setup replaces the default whole and has to recognise "..." itself. By
    // default a field that isn't found, whose text reads as an empty string, counts as filled.
    return setup_.unfilled ? setup_.unfilled(text) : text == emptyText;
}

TextField* AnswerBoxes::field(View* box, const QString& name) const
{
    if (!box)
        return nullptr;
    if (kindOf(box).labels.contains(name))
        return box->childAs<TextField>(QStringLiteral("passage.") + name);
    return box->childAs<TextField>(name);
}

QString AnswerBoxes::text(View* box, const QString& name) const
{
    TextField* t = field(box, name);
    return t ? t->text() : QString();
}

// --------------------------------------------------------------------------------- the row

void AnswerBoxes::begin(View* first, const Setup& setup)
{
    teardown();
    setup_ = setup;
    scene.textCible = nullptr;  // no previous target to leave
    scene.shape = nullptr;      // the last row's panel went with its question

    auto* row = new View(QStringLiteral("affichage"));
    row->setAlpha(0);
    adopt_(row);
    scene.affichage = row;
    first->setObjectName(QStringLiteral("boite1"));
    row->add(first);
    View* box = makeBox(0, setup.firstKind.value_or(setup.kind));
    box->setPos(first->x() + first->width(), 0);
    // Listed before arm(), which counts the boxes and looks up this one's kind by its place in the
    // list.
    boxes_ << box;
    arm(box);
    centre();
    // After centre(), because the keypad takes its room from the row's final place and height.
    if (setup.keypadAtStart)
        openKeypad();

    auto* line = new TextField(QStringLiteral("consigne51"));
    line->setAutoSize(true);
    line->setWordWrap(false);
    line->setAlignment(Qt::AlignCenter);
    line->setFontFamily(scene.myFont);
    line->setColor(Palette::band);
    adopt_(line);
    scene.consigne51 = line;
    setInstruction(setup.instruction);
}

void AnswerBoxes::openKeypad()
{
    View* row = scene.affichage;
    if (!row || keypadArmed_)
        return;
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* kp = makeView(QStringLiteral("ClavierMoins"));
    kp->setObjectName(QStringLiteral("clavier3"));
    kp->fitWidth((scene.ecranLarge ? 0.41 : 0.44) * W);
    // On the widest screens that width would make it reach up over the row.
    const double room = (H - (row->y() + row->height()) - 0.02 * H) / 1.25;
    // The keypad is placed at H less 0.75 of its height, which puts its top 1.25 heights above the
    // bottom, hence the divisor. With H 600 and the row's bottom at 400, room is (200 - 12) / 1.25
    // = 150.4 and the top comes at 412, 12 under the row.
    if (kp->height() > room)
        kp->fitHeight(room);
    kp->setPos(W / 2, H - 0.75 * kp->height());
    adopt_(kp);
    scene.clavier3 = kp;
    scene.claviers->activeClavierMoins(kp);
    keypadArmed_ = true;
    validateLink_ = connect(kp->child(u"tValide"), &View::clicked, this, [this] { emit validated(); });
    scene.maxChar = setup_.maxChar;
}

void AnswerBoxes::setInstruction(const QString& text)
{
    TextField* line = scene.consigne51;
    if (!line)
        return;
    // A pending alert would otherwise fade the new instruction out. Its fade may be stopped
    // partway, so the alpha is set back to 1 below.
    endAlert();
    statut_ = text;
    line->removeTint();
    line->setColor(Palette::band);
    line->setAlpha(1);
    line->setText(text);
    placeLine();
}

void AnswerBoxes::placeLine()
{
    TextField* line = scene.consigne51;
    View* row = scene.affichage;
    if (!line || !row)
        return;
    const double W = scene.largeurScene, H = scene.hauteurScene;
    ConfigServices::fitLabel(line, QRectF(0, 0, 0.95 * W, 0.04 * H));
    const double barBottom = scene.infos ? scene.infos->y() + scene.infos->height() / 2 : 0.19 * H;
    // Halfway between the bar's bottom and a point 30 above the row: with no bar, H 600 and the
    // row at 300, (114 + 270) / 2 = 192.
    const double midY = (barBottom + row->y() - 30) / 2;
    line->setPos(W / 2 - line->width() / 2, midY - line->height() / 2);
}

View* AnswerBoxes::makeBox(int index, const Kind& kind)
{
    View* box = makeView(kind.view);
    box->setObjectName(QStringLiteral("boite%1").arg(index + 2));
    for (auto it = kind.properties.begin(); it != kind.properties.end(); ++it)
        box->setProperty(it.key().toUtf8().constData(), it.value());
    scene.affichage->add(box);
    return box;
}

void AnswerBoxes::centre()
{
    View* row = scene.affichage;
    if (!row)
        return;
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // k corrects the scale the row has now, so centre() can run again after each change. With W
    // 1000, H 600, rowHeight 0.27 and a row 600 wide and 324 high, k is min(162 / 324, 900 / 600)
    // = 0.5; the smaller ratio respects both limits. The floors of 1.0 avoid a division by zero on
    // an empty row.
    const double k = std::min(setup_.rowHeight * H / std::max(1.0, row->height()), 0.9 * W / std::max(1.0, row->width()));
    row->setScaleXY(row->scaleX() * k);
    row->setPos(W / 2 - row->width() / 2, (scene.ecranLarge ? 0.55 : 0.6) * H - row->height() / 2 - 30);
    scene.tweens().to(row, 0.5).alpha(1);
    // Only a call that finds no panel hands the new one to adopt_. begin() clears the pointer; the
    // calls that follow an added or deleted box must not adopt the panel again.
    const bool fresh = !scene.shape;
    if (setup_.narrowPanel)
        scene.addShapeCalcul3();
    else if (setup_.tightPanel)
        scene.addShapeCalcul2();
    else
        scene.addShapeCalcul();
    if (fresh && scene.shape)
        adopt_(scene.shape);
    scene.stage.bringToTop(row);
}

void AnswerBoxes::placeBelowRow(View* v, double share)
{
    if (!v || !scene.affichage)
        return;
    const double W = scene.largeurScene, H = scene.hauteurScene;
    const double top = scene.affichage->y() + scene.affichage->height();
    const double free = std::max(1.0, H - top);
    v->fitHeight(share * free);
    if (v->width() > 0.96 * W)
        v->fitWidth(0.96 * W);
    v->setPos(W / 2, top + free / 2);
}

// ------------------------------------------------------------------------------- the boxes

bool AnswerBoxes::offersPlus(int count) const { return setup_.steps && count < setup_.maxBoxes; }

void AnswerBoxes::park(View* button, bool transparent)
{
    if (!button)
        return;
    // `transparent` is for buttons not offered when a box is armed; appendBox() leaves the alpha
    // of the previous box's buttons alone.
    button->setX(parkedX);
    button->setEnabled(false);
    if (transparent)
        button->setAlpha(0);
}

void AnswerBoxes::unpark(View* button)
{
    if (!button)
        return;
    button->setX(kindOf(boxOf(button)).buttonX);
    button->setEnabled(true);
    button->setAlpha(1);
}

void AnswerBoxes::arm(View* box)
{
    const Kind& kind = kindOf(box);
    auto& links = links_[box];
    for (const QString& name : kind.fields) {
        TextField* t = field(box, name);
        if (!t)
            continue;
        t->setText(emptyText);
        t->setHandCursor(true);
        links << connect(t, &View::pressed, this, [this, t] { select(t); });
    }
    View* plus = box->child(u"btPlus");
    View* moins = box->child(u"btMoins");
    for (View* b : {plus, moins})
        if (b) {
            b->setAlpha(1);
            b->setHandCursor(true);
            b->setMouseChildren(false);
        }
    if (plus)
        links << connect(plus, &View::pressed, this, [this] { addBox(); });
    // The box being armed is counted already. With maxBoxes 3, the plus is offered on boxes 1 and
    // 2 (2 < 3) and parked on box 3; the minus is parked on box 1, which can't be deleted.
    const int count = int(boxes_.size());
    if (setup_.steps) {
        if (!offersPlus(count))
            park(plus, true);
        if (moins)
            links << connect(moins, &View::pressed, this, [this] { deleteBox(); });
        if (count == 1)
            park(moins, true);
    } else {
        park(plus, true);
        park(moins, true);
    }
    if (!kind.labels.isEmpty()) {
        if (View* passage = box->child(u"passage"))
            passage->setX(kind.passageX);
        QList<TextField*> labels;
        for (const QString& name : kind.labels)
            if (TextField* l = field(box, name)) {
                l->setHandCursor(true);
                links << connect(l, &View::pressed, this, [this, l] { selectLabel(l); });
                labels << l;
            }
        // The two labels of an arrow always show the one being typed into.
        if (labels.size() == 2)
            frames_[box] = scene.clock().onFrame(this, [this, box] { syncLabels(box); });
    }
    clicPassage_ = false;
    if (!kind.fields.isEmpty())
        select(field(box, kind.fields.value(0)));
}

void AnswerBoxes::syncLabels(View* box)
{
    TextField* first = field(box, kindOf(box).labels.value(0));
    TextField* second = field(box, kindOf(box).labels.value(1));
    if (!first || !second)
        return;
    // A target other than the first label makes the second the source. The two must therefore
    // agree before the target leaves the first: with 12 in the first and 1 still in the second,
    // the first would go back to 1.
    const bool fromFirst = scene.textCible && scene.textCible->name() == first->name();
    TextField* from = fromFirst ? first : second;
    TextField* to = fromFirst ? second : first;
    if (to->text() != from->text())
        to->setText(from->text());
}

void AnswerBoxes::unhook(View* box)
{
    for (const auto& c : links_.take(box))
        disconnect(c);
    if (const Clock::Handle h = frames_.take(box))
        scene.clock().cancel(h);
}

bool AnswerBoxes::rechercheChampVide() const
{
    for (const auto& box : boxes_) {
        const Kind& kind = kindOf(box);
        for (const QString& name : kind.fields + kind.labels)
            if (unfilled(text(box, name)))
                return true;
    }
    return false;
}

void AnswerBoxes::addBox()
{
    // Empty fields are refused first, so stepRule runs only once the row is filled. appendBox()
    // itself makes neither check, nor one against maxBoxes.
    if (rechercheChampVide()) {
        setAlert(setup_.addRefusal);
        return;
    }
    if (setup_.stepRule)
        if (const QString refusal = setup_.stepRule(); !refusal.isEmpty()) {
            setAlert(refusal);
            return;
        }
    appendBox();
}

View* AnswerBoxes::appendBox()
{
    if (boxes_.isEmpty() || !scene.affichage)
        return nullptr;
    View* previous = boxes_.last();
    park(previous->child(u"btPlus"), false);
    park(previous->child(u"btMoins"), false);
    View* box = makeBox(int(boxes_.size()), setup_.kind);
    box->setPos(previous->x() + previous->width(), boxes_.first()->y());
    boxes_ << box;
    arm(box);
    centre();
    return box;
}

void AnswerBoxes::deleteBox()
{
    if (boxes_.size() < 2)
        return;
    View* last = boxes_.last();
    // A target inside the box that goes is never touched again (asked while the box is
    // still in the row, so that it is found).
    if (scene.textCible && boxOf(scene.textCible) == last)
        scene.textCible = nullptr;
    boxes_.removeLast();
    // The frame callback holds the box's bare pointer, so it is cancelled before the view is
    // removed.
    unhook(last);
    scene.remove(last);
    View* box = boxes_.last();
    unpark(box->child(u"btPlus"));
    // From three boxes to two, the minus comes back on the new last box; from two to one it stays
    // parked. The plus needs no test, one place having just come free.
    if (boxes_.size() > 1)
        unpark(box->child(u"btMoins"));
    const Kind& kind = kindOf(box);
    select(field(box, kind.reselect.isEmpty() ? kind.fields.value(0) : kind.reselect));
    centre();
}

View* AnswerBoxes::boxOf(const View* child) const
{
    for (const auto& box : boxes_)
        for (const View* v = child; v; v = v->parentView())
            if (v == box)
                return box;
    return nullptr;
}

// ------------------------------------------------------------------------- target, highlight

void AnswerBoxes::highlight(TextField* t, bool on)
{
    if (!t)
        return;
    if (View* box = t->parentView())
        if (View* fond = box->child(QStringLiteral("fond_") + t->name()))
            scene.tweens().to(fond, tintSeconds).tint(on ? Palette::white : Palette::grey);
    scene.tweens().to(t, tintSeconds).tint(on ? Palette::blue : Palette::band);
}

void AnswerBoxes::highlightLabels(View* box, bool on)
{
    for (const QString& name : kindOf(box).labels)
        if (TextField* l = field(box, name))
            scene.tweens().to(l, tintSeconds).tint(on ? labelTarget : Palette::white);
}

void AnswerBoxes::unhighlightTarget()
{
    TextField* t = scene.textCible;
    if (!t || t->text().isEmpty())
        return;
    if (kindOf(boxOf(t)).labels.contains(t->name())) {
        // What was typed since the last frame reaches the other label before the target moves.
        if (View* box = boxOf(t)) {
            syncLabels(box);
            highlightLabels(box, false);
        }
    } else
        highlight(t, false);
}

void AnswerBoxes::select(TextField* t)
{
    if (!t)
        return;
    // The old target is dimmed before textCible changes, because unhighlightTarget() reads it
    // there. Pressing the same field again skips this, so it stays lit.
    if (scene.textCible != t)
        unhighlightTarget();
    scene.textCible = t;
    clicPassage_ = false;
    highlight(t, true);
}

void AnswerBoxes::selectLabel(TextField* label)
{
    if (scene.textCible != label)
        unhighlightTarget();
    clicPassage_ = true;
    scene.textCible = label;
    highlightLabels(boxOf(label), true);
}

void AnswerBoxes::tint(View* box, const QString& name, bool right)
{
    if (TextField* t = field(box, name)) {
        // A highlight tint may still be running on this field and would pull against the verdict's
        // colour.
        scene.tweens().killTweensOf(t);
        scene.tweens().to(t, tintSeconds).tint(right ? Palette::fieldRight : Palette::red);
    }
}

// ------------------------------------------------------------------------------------- alert

void AnswerBoxes::showLine(const QString& text, const QColor& colour)
{
    TextField* line = scene.consigne51;
    if (!line)
        return;
    line->removeTint();
    line->setColor(colour);
    line->setText(text);
    // Only x follows the new text's width; the scale and y stay those placeLine() set for the
    // instruction.
    line->setX(scene.largeurScene / 2 - line->width() / 2);
}

void AnswerBoxes::endAlert()
{
    scene.clock().cancel(alert_);
    alert_ = 0;
    if (TextField* line = scene.consigne51)
        scene.tweens().killTweensOf(line);
}

void AnswerBoxes::setAlert(const QString& message)
{
    TextField* line = scene.consigne51;
    if (!line)
        return;
    endAlert();
    showLine(message, Palette::red);
    line->setAlpha(1);
    alert_ = scene.clock().callLater(alertMs, this, [this, line] {
        // From here the fade alone carries the alert, so freeze() also compares the line's text
        // with statut_. The message stays 2 s and fades for 0.5 s, then the instruction, read from
        // statut_ at that moment, takes 0.5 s to come back.
        alert_ = 0;
        scene.tweens().to(line, fadeSeconds).alpha(0).onComplete([this, line] {
            showLine(statut_, Palette::band);
            scene.tweens().to(line, fadeSeconds).alpha(1);
        });
    });
}

// ------------------------------------------------------------------------------ end of a row

void AnswerBoxes::freeze()
{
    for (const auto& box : std::as_const(boxes_)) {
        unhook(box);
        for (auto name : {u"btPlus", u"btMoins"})
            if (View* b = box->child(name)) {
                b->setVisible(false);
                b->setEnabled(false);
            }
    }
    if (keypadArmed_ && scene.clavier3)
        scene.claviers->desactiveClavierMoins(scene.clavier3);
    keypadArmed_ = false;
    disconnect(validateLink_);
    scene.removeField(scene.clavier3);
    // An alert about the open answer has no more reason to stand beside its correction.
    if (alert_ || (scene.consigne51 && scene.consigne51->text() != statut_)) {
        endAlert();
        showLine(statut_, Palette::band);
        scene.consigne51->setAlpha(1);
    }
    // textCible is cleared only after this call, which reads it to copy the last typing to the
    // other label, the frame callbacks being already cut.
    unhighlightTarget();
    scene.textCible = nullptr;
}

void AnswerBoxes::teardown()
{
    // A box already deleted reads as null from its QPointer, so its entries aren't found by key;
    // the two clears and cancelAllOf(this) deal with what it left.
    for (const auto& box : std::as_const(boxes_))
        unhook(box);
    links_.clear();
    frames_.clear();
    if (keypadArmed_ && scene.clavier3)
        scene.claviers->desactiveClavierMoins(scene.clavier3);
    keypadArmed_ = false;
    disconnect(validateLink_);
    scene.clock().cancelAllOf(this);
    alert_ = 0;
    boxes_.clear();
}
