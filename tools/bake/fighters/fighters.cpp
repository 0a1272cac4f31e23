/*
 * Builds each fighter from the shared rig: its pictures, its slots and one skeleton file with the
 * animations. bakeFighters reads wardrobe, cast and choreography once, then runs a Dresser for
 * each fighter. dress comes first, as it bakes the drawings and fills the SkeletonFile with slots
 * and attachments; perform then adds the moves and writes the JSON. Costume answers what the cast
 * says about a fighter, and its build factors feed both the skeleton and the fit of the drawings.
 */
#include "bake/fighters/fighters.h"

#include "bake/fighters/drawing.h"
#include "bake/fighters/skeleton_file.h"

namespace vl::bake {
namespace {

constexpr char kCharactersFolder[] = "app_source_folder/ZIV/skeleton-data/Characters/";
constexpr char kWeaponSlot[] = "l_weapon";
// Has to equal the clip's name in the source, or the cast's own events are not applied.
constexpr char kSpecialClip[] = "Special-Attack";

/// A thrown picture is shown at this scale, and must then be as large as it was in the hand.
constexpr double kThrowScale = 0.7;

/// One fighter's section of the cast: its lines by their first word.
class Costume {
public:
    // A later line with the same first word replaces the earlier one. A word that has no line
    // reads as an empty list, which makes a garment or prop optional.
    explicit Costume(const Section& lines) {
        for (const QStringList& line : lines)
            lines_[line.first()] = line.mid(1);
    }

    QStringList words(const QString& key) const { return lines_.value(key); }

    /// The "name=value" words of a line.
    QHash<QString, QString> pairs(const QString& key) const {
        QHash<QString, QString> result;
        for (const QString& word : words(key))
            result[word.section('=', 0, 0)] = word.section('=', 1);
        return result;
    }

    Build build() const {
        const auto factor = [factors = pairs("build")](const char* name) {
            return numberIn(factors.value(name, "1"));
        };
        // Filled by position, so this order has to follow the members of Build. A factor that the
        // cast leaves out is 1.
        return {factor("legs"),  factor("arms"),   factor("trunk"),
                factor("girth"), factor("muscle"), factor("fists")};
    }

    /// A part's attachment is named after the fighter's number and the part's, unless the cast says
    /// otherwise.
    QString attachment(const QString& part) const {
        // For number 3, part "5" becomes "chara3_5", or "chara3_arm" if the names line has
        // "5=arm".
        return QString("chara%1_%2").arg(words("number").value(0), pairs("names").value(part, part));
    }

private:
    QHash<QString, QStringList> lines_;
};

// Dresses one fighter and writes its files. It keeps references to the wardrobe and the output,
// which must outlive it.
class Dresser {
public:
    Dresser(const QString& id, Costume costume, const Sections& wardrobe, const Pose& stance, Output& output)
        : id_(id),
          costume_(std::move(costume)),
          build_(costume_.build()),
          wardrobe_(wardrobe),
          file_(build_, stance),
          output_(output) {}

    // The order of calls is the drawing order, back to front: cape, far arm and leg, hips, near
    // leg, torso, head, near arm. The weapon and the held prop come before the near fist so that
    // its fingers close over them, and the shell covers everything. The part numbers only name
    // attachments and say nothing about depth.
    void dress() {
        wear("cape", "cape", "2", {.width = build_.girth, .length = build_.trunk});
        wearArm("r", "8", "9");
        wearFist("r", "10");
        wearLeg("r", "11", "12", "13");
        wear("hips", "torso", "4", {.width = build_.girth});
        wearLeg("l", "14", "15", "16");
        wear("torso", "torso", "3", {.width = build_.girth, .length = build_.trunk});
        wear("hair", "head", "0", {});
        wear("face", "head", "1", {});
        wear("hat", "head", "18", {});
        addHeadExtras();
        wearArm("l", "5", "6");
        addEmptySlot(kWeaponSlot, "l_grip", costume_.words("weapons"));
        addEmptySlot(Move::kHeldSlot, "l_hand", costume_.words("props"));
        wearFist("l", "7");
        addEmptySlot(Move::kShellSlot, "torso", costume_.words("shells"));
        // Items get a picture but no slot or attachment. Baked at 1 / 0.7, a drawing 70 units wide
        // becomes 100, and is 70 again when shown at the throw scale.
        for (const QString& item : costume_.words("items"))
            bakePicture(item, {item}, {}, 1 / kThrowScale);
    }

    void perform(const Choreography& choreography) {
        for (const auto& [name, move] : choreography.moves)
            file_.addAnimation(name, name == kSpecialClip ? asOwnSpecial(move) : move);
        const QByteArray json = file_.json();
        // Written last, because the JSON has to hold the slots from dress as well as the
        // animations.
        output_.file(folder() + id_ + ".json", json, [&] { return json; });
    }

private:
    QString folder() const { return kCharactersFolder + id_ + '/'; }

    /// The shared special move, with the events that the cast lists in place of its own:
    /// "FRAME,STRING[,INT]" each.
    Move asOwnSpecial(Move move) const {
        // An empty list keeps the shared events. Otherwise "12,hit,3" becomes frame 12, text
        // "hit", number 3, and the number is 0 if left out. `move` is a copy, so the next fighter
        // starts from the shared one again.
        const QStringList events = costume_.words("special");
        if (!events.isEmpty())
            move.events.clear();
        for (const QString& event : events) {
            const QStringList fields = event.split(',');
            move.events.push_back(
                {int(numberIn(fields.first())), fields.value(1), int(numberIn(fields.value(2, "0")))});
        }
        return move;
    }

    /// Bakes the drawings, stacked, as one picture, and returns what it covers.
    QRectF bakePicture(const QString& name, const QStringList& drawings, Fit fit, double scale = 1) {
        // Replaces whatever colours the caller's fit had.
        fit.colors = costume_.pairs("colors");
        Section lines;
        QStringList recipe = costume_.words("colors") + costume_.words("build");
        // The lines of all the drawings form a single Drawing, so later ones lie in front and one
        // bold rim surrounds the whole stack.
        for (const QString& drawing : drawings) {
            for (const QStringList& line : wardrobe_.at(drawing)) {
                lines.push_back(line);
                recipe += line;
            }
        }
        const Drawing drawing(lines, fit);
        output_.picture(folder() + name + ".png", recipe.join(' ').toUtf8(),
                        [&] { return drawing.paint(scale); });
        // In source units whatever the scale, so an enlarged picture keeps its size on the
        // skeleton.
        return drawing.bounds();
    }

    /// Puts what the cast lists for `garment` on the bone, in front of everything so far.
    void wear(const QString& garment, const QString& bone, const QString& part, const Fit& fit) {
        // A garment that the cast doesn't list leaves no slot behind.
        const QStringList drawings = costume_.words(garment);
        if (drawings.isEmpty())
            return;
        const QString name = costume_.attachment(part);
        file_.addSlot(name, bone, name);
        file_.addAttachment(name, name, bakePicture(name, drawings, fit));
    }

    void wearArm(const QString& side, const QString& arm, const QString& forearm) {
        const Fit fit{.width = build_.muscle, .length = build_.arms, .isFar = side == "r"};
        wear("arm", side + "_arm", arm, fit);
        wear("forearm", side + "_forearm", forearm, fit);
    }

    void wearFist(const QString& side, const QString& part) {
        wear("fist", side + "_hand", part,
             {.width = build_.fists, .length = build_.fists, .isFar = side == "r"});
    }

    void wearLeg(const QString& side, const QString& thigh, const QString& shin, const QString& foot) {
        // The geometric mean lets legs follow both factors: muscle 1.2 and girth 1.2 give 1.2, but
        // muscle 1.44 and girth 1 also give 1.2.
        const Fit fit{
            .width = std::sqrt(build_.muscle * build_.girth), .length = build_.legs, .isFar = side == "r"};
        wear("thigh", side + "_thigh", thigh, fit);
        wear("shin", side + "_shin", shin, fit);
        // The foot takes only the root of the leg's width, about 1.1 for 1.2, and ignores the
        // leg's length.
        wear("foot", side + "_foot", foot, {.width = std::sqrt(fit.width), .isFar = fit.isFar});
    }

    /// The slots on the head that only the fighter's code fills: "SLOT,ATTACHMENT,DRAWING" each.
    void addHeadExtras() {
        for (const QString& extra : costume_.words("extras")) {
            const QStringList names = extra.split(',');
            file_.addSlot(names.first(), "head");
            file_.addAttachment(names.first(), names.value(1),
                                bakePicture(names.value(1), {names.value(2)}, {}));
        }
    }

    void addEmptySlot(const QString& slot, const QString& bone, const QStringList& names) {
        file_.addSlot(slot, bone);
        // Attachment, picture and drawing share one name. readMove knows the held and shell slots
        // by the same constants, so a clip's props refer to the names added here.
        for (const QString& name : names)
            file_.addAttachment(slot, name, bakePicture(name, {name}, {}, 1 / kThrowScale));
    }

    QString id_;
    Costume costume_;
    Build build_;
    const Sections& wardrobe_;
    // Members are initialised in this order: the build needs the costume, and the file needs the
    // build.
    SkeletonFile file_;
    Output& output_;
};

}  // namespace

void bakeFighters(const QDir& sources, Output& output) {
    const Sections wardrobe(sources, "*.drawings");
    const Sections cast(sources, "*.cast");
    const Choreography choreography(sources);
    for (const QString& id : cast.names()) {
        try {
            Dresser dresser(id, Costume(cast.at(id)), wardrobe, choreography.stance, output);
            dresser.dress();
            dresser.perform(choreography);
        } catch (const Error& error) {
            // Puts the fighter's id before a message that may already name the clip or the
            // drawing's line. The first error ends the whole bake.
            throw Error(id + ": " + error.what());
        }
    }
}

}  // namespace vl::bake
