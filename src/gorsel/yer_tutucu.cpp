// Stand-in pictures: unit badges in four poses, painted backdrops and the placeholder building pictures.
#include "gorsel/yer_tutucu.hpp"

#include "gorsel/cizim_tuvali.hpp"
#include "gorsel/gorsel_yollari.hpp"
#include "motor/text.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace oyun {

namespace {

using cizim::Donusum;
using cizim::dolgu;
using cizim::mazgallar;
using cizim::Tuval;
using motor::Color;
using motor::Vec2;
constexpr double PI = std::numbers::pi;

// ---- Unit badges ----

struct OrduRengi
{
    std::string_view ordu;
    Color ana;
    Color vurgu;
};

// The lookup in ordu_rengi falls back to index 1, so moving the "ork" row changes how a badge of
// an unlisted army looks.
constexpr std::array<OrduRengi, 8> ORDU_RENKLERI = {{
    {"osmanli", {0.72f, 0.16f, 0.15f}, {0.98f, 0.84f, 0.48f}},
    {"ork", {0.33f, 0.55f, 0.20f}, {0.88f, 0.78f, 0.46f}},
    {"elf", {0.12f, 0.58f, 0.50f}, {0.86f, 0.97f, 0.82f}},
    {"nekromans", {0.44f, 0.30f, 0.66f}, {0.74f, 0.98f, 0.80f}},
    {"iblis", {0.86f, 0.32f, 0.08f}, {1.00f, 0.86f, 0.30f}},
    {"hayvan", {0.78f, 0.55f, 0.18f}, {1.00f, 0.92f, 0.62f}},
    {"ingiliz", {0.20f, 0.32f, 0.68f}, {0.95f, 0.95f, 0.98f}},
    {"fransiz", {0.22f, 0.46f, 0.86f}, {0.98f, 0.86f, 0.40f}},
}};

// Pairs a type key with the symbol text that yazi_resmi renders for it. Two keys may share one
// symbol, as the two kobra rows do.
struct TurIkonu
{
    std::string_view tur;
    std::string_view ikon;
};

// The badges' own icons, used while the stat table gives none.
constexpr std::array<TurIkonu, 33> TUR_IKONLARI = {{
    {"azap", "🗡"},
    {"okcu", "🏹"},
    {"akinci", "🐎"},
    {"tokatci", "👊"},
    {"atli_okcu", "🏇"},
    {"ork_milisi", "🪓"},
    {"ork_okcu", "🎯"},
    {"zirhli_ork", "🛡"},
    {"atli_ork", "🐗"},
    {"tecrubeli_ork", "⚔"},
    {"mizrakli_elf", "🔱"},
    {"okcu_elf", "🌿"},
    {"yasli_agac", "🌳"},
    {"karanlik_elf", "🌙"},
    {"iskelet_savasci", "💀"},
    {"iskelet_okcu", "🦴"},
    {"olu_saman", "🔮"},
    {"ruh_emici", "👻"},
    {"dehset_lordu", "☠"},
    {"kor_iblisi", "🔥"},
    {"kan_pencesi", "🩸"},
    {"kul_aticisi", "🌋"},
    {"gunah_tasiyicisi", "⛓"},
    {"azap_lordu", "😈"},
    {"kizilkan_kobra_yilani", "🐍"},
    {"kucuk_kobra", "🐍"},
    {"kizilkan_aslan", "🦁"},
    {"kizilkan_domuz", "🐖"},
    {"kizilkan_goril", "🦍"},
    {"kucuk_maymun", "🐒"},
    {"kizilkan_karinca", "🐜"},
    {"ingiliz_okcusu", "💂"},
    {"fransiz_atlisi", "🐴"},
}};

// Linear search by exact, case-sensitive key. It hands out a reference into the constant table, so
// the result stays valid for the whole program and callers need no check for a miss.
const OrduRengi& ordu_rengi(std::string_view ordu)
{
    for (const OrduRengi& r : ORDU_RENKLERI) {
        if (r.ordu == ordu)
            return r;
    }
    // An unlisted key is not an error: the badge is painted in the second row's colours.
    return ORDU_RENKLERI[1];
}

// An empty result means the type has no symbol here. It then passes through yazi_resmi as a null
// picture, which makes birim_yer_tutucu_kareleri fall back to the initials.
std::string_view tur_ikonu(std::string_view tur)
{
    for (const TurIkonu& t : TUR_IKONLARI) {
        if (t.tur == tur)
            return t.ikon;
    }
    return {};
}

// Up to two capitals from the words of the type key, for a badge whose icon cannot be drawn.
std::string bas_harfler(std::string_view tur)
{
    std::string out;
    // Set at the start and after each underscore, cleared by any other character. "atli_okcu"
    // gives "AO", "azap" gives "A", and "kizilkan_kobra_yilani" stops at "KK".
    bool kelime_basi = true;
    for (char ch : tur) {
        if (ch == '_') {
            kelime_basi = true;
            continue;
        }
        // Only a plain a-z letter that opens a word counts. A word starting with a digit or a
        // non-ASCII byte adds nothing, because the flag is cleared after it all the same.
        if (kelime_basi && out.size() < 2 && ch >= 'a' && ch <= 'z')
            out.push_back(static_cast<char>(ch - 'a' + 'A'));
        kelime_basi = false;
    }
    return out;
}

// Renders white text at size `boyut`, optionally with a dark translucent outline. Gives null for
// empty text and for a render that comes back empty, so callers test a single condition.
motor::ImagePtr yazi_resmi(std::string_view metin, int boyut, bool kontur)
{
    if (metin.empty())
        return nullptr;
    motor::TextEngine& motor_ = motor::TextEngine::shared();
    motor_.fonts().ensure_loaded();
    motor::TextOptions secenek;
    secenek.size = boyut;
    motor::TextPaint boya;
    boya.color = Color(1, 1, 1, 1);
    if (kontur) {
        // Integer division gives 0 below size 12, so the lower bound keeps an outline there. Size
        // 48, used for the initials, gets 4.
        boya.outline_size = std::max(1, boyut / 12);
        boya.outline_color = Color(0, 0, 0, 0.6f);
    }
    motor::TextImage resim = motor_.render_text(metin, secenek, motor::TextAlign::Center, boya);
    return resim.empty() ? nullptr : resim.image;
}

// Whether a drawn text has ink (a face without the glyph draws an empty box or nothing).
bool murekkep_var(const motor::ImagePtr& resim)
{
    if (!resim)
        return false;
    // The pixels are four bytes each with alpha last, so the walk starts at byte 3 and steps by 4.
    // Alpha of 128 or less is not counted, which ignores faint edge pixels.
    for (std::size_t i = 3; i < resim->rgba.size(); i += 4) {
        if (resim->rgba[i] > 128)
            return true;
    }
    return false;
}

// The badge outline in the W x H box: rounded top, straight sides, pointed foot.
std::vector<Vec2> kalkan(double W, double H, double iceri)
{
    // `iceri` insets the outline so that a second call yields the inner field of the same badge.
    // With W = 100 and no inset the sides stand at x = 15 and x = 85.
    const double x0 = 0.15 * W + iceri, x1 = 0.85 * W - iceri;
    // The inset moves the top by its full amount and the point by one and a half times as much,
    // while the height `yan`, where the foot begins, stays put.
    const double y0 = 0.15 * H + iceri, yan = 0.66 * H, uc = 0.90 * H - iceri * 1.5;
    // The corner radius shrinks with the inset but not below 1, so a large inset cannot turn the
    // corner arcs inside out.
    const double r = std::max(1.0, 0.16 * W - iceri * 0.5);
    std::vector<Vec2> p;
    for (int i = 0; i <= 8; ++i) {
        // Y grows downwards, so angles from PI to 3/2 PI run from the left side (x0, y0 + r) up to
        // the top edge (x0 + r, y0).
        const double a = PI + (PI / 2) * i / 8;
        p.push_back({x0 + r + std::cos(a) * r, y0 + r + std::sin(a) * r});
    }
    for (int i = 0; i <= 8; ++i) {
        // Continues clockwise from the top edge at -PI/2 to the right side at 0. Keeping one
        // direction round the shape prevents the polygon from crossing itself.
        const double a = -PI / 2 + (PI / 2) * i / 8;
        p.push_back({x1 - r + std::cos(a) * r, y0 + r + std::sin(a) * r});
    }
    p.push_back({x1, yan});
    // The foot curves in to the point.
    for (int i = 1; i <= 6; ++i) {
        // X moves evenly to the middle while y follows a quarter sine, so the side drops steeply
        // first and flattens towards the point. At t = 1 this is exactly (0.5 W, uc).
        const double t = i / 6.0;
        p.push_back({x1 + (0.5 * W - x1) * t, yan + (uc - yan) * std::sin(t * PI / 2)});
    }
    // The mirror image of the right half, climbing from the point. It stops at 5 because t = 1
    // would be (x0, yan), which is added separately below.
    for (int i = 1; i <= 5; ++i) {
        const double t = i / 6.0;
        p.push_back({0.5 * W + (x0 - 0.5 * W) * t, uc + (yan - uc) * (1 - std::cos(t * PI / 2))});
    }
    p.push_back({x0, yan});
    return p;
}

// A seven-point crown whose foot at 0.17 H overlaps the badge's top edge at 0.15 H, so it has to
// be drawn after the badge to sit on its rim. The dark outline goes down before the fill.
void tac_ciz(Tuval& t, double W, double H, Color renk)
{
    const double y_alt = 0.17 * H, y_ust = 0.04 * H;
    const std::vector<Vec2> tac = {
        {0.31 * W, y_alt},    {0.30 * W, y_ust + 0.03 * H}, {0.40 * W, 0.10 * H}, {0.50 * W, y_ust},
        {0.60 * W, 0.10 * H}, {0.70 * W, y_ust + 0.03 * H}, {0.69 * W, y_alt}};
    t.kontur(tac, 0.035 * W, cizim::koyu(renk, 0.55));
    t.cokgen(tac, renk);
    t.daire({0.50 * W, y_ust + 0.01 * H}, 0.03 * W, cizim::acik(renk, 0.5));
}

// One badge in the W x H box, in the canvas's current transform and filter.
void rozet_ciz(Tuval& t, const BirimAnimasyonSatiri& satir, const motor::ImagePtr& ikon, double W, double H)
{
    const OrduRengi& renk = ordu_rengi(satir.ordu);
    // Commanders get a gold frame and bosses an orange one whatever their army; a common soldier's
    // frame is a darker shade of the army colour.
    const Color cerceve = satir.rol == BirimRolu::Komutan ? Color(0.96f, 0.78f, 0.26f)
                          : satir.rol == BirimRolu::Boss  ? Color(0.95f, 0.36f, 0.14f)
                                                          : cizim::koyu(renk.ana, 0.55);
    // With W = 100 a soldier's frame is 4.5 units thick, a commander's or a boss's 7.
    const double cerceve_kalinligi = (satir.rol == BirimRolu::Asker ? 0.045 : 0.07) * W;

    // The pennant on the leading edge shows which way the unit faces.
    const std::vector<Vec2> flama = {{0.80 * W, 0.24 * H}, {0.99 * W, 0.33 * H}, {0.80 * W, 0.42 * H}};
    // Painted before the shield on purpose: the pennant's base at 0.80 W lies behind the shield,
    // whose side reaches 0.85 W, so only the tip sticks out.
    t.kontur(flama, 0.03 * W, cizim::koyu(renk.ana, 0.6));
    t.cokgen(flama, renk.vurgu);

    const auto dis = kalkan(W, H, 0.0);
    t.kontur(dis, cerceve_kalinligi, cizim::koyu(cerceve, 0.35));
    t.cokgen(dis, cerceve);
    // The inner field is inset by 0.8 of the frame thickness, 3.6 units for a soldier at W = 100,
    // and what remains visible of the outer shape is the frame.
    const auto ic = kalkan(W, H, cerceve_kalinligi * 0.8);
    const Color ust = cizim::acik(renk.ana, 0.35), alt = cizim::koyu(renk.ana, 0.25);
    // Shades from the lighter to the darker colour between 0.15 H and 0.90 H, the top and the
    // point of the outer shield. With H = 100, y = 52.5 is the even mix.
    t.cokgen(ic, [&](Vec2 p) {
        return cizim::karistir(ust, alt, std::clamp((p.y - 0.15 * H) / (0.75 * H), 0.0, 1.0));
    });
    // A soft highlight across the top.
    t.cokgen(cizim::yuvarlak_dikdortgen(0.26 * W, 0.20 * H, 0.74 * W, 0.27 * H, 0.03 * H),
             cizim::saydam(Color(1, 1, 1), 0.18));

    if (satir.rol != BirimRolu::Asker)
        tac_ciz(t, W, H,
                satir.rol == BirimRolu::Boss ? Color(0.98f, 0.80f, 0.22f) : Color(0.96f, 0.84f, 0.40f));

    // A badge without a drawable icon is still a valid badge. The emptiness test also keeps the
    // divisions below away from a zero width or height.
    if (ikon && !ikon->empty()) {
        const double kutu = 0.50 * W;
        // The smaller ratio fits the icon into a square of half the badge width without
        // distortion. A 64 x 32 icon with W = 100 scales by 0.78 to 50 x 25 and is then centred.
        const double olcek = std::min(kutu / ikon->width, kutu / ikon->height);
        const Vec2 boyut{ikon->width * olcek, ikon->height * olcek};
        t.resim(*ikon, Vec2{0.5 * W, 0.50 * H} - boyut / 2.0, boyut);
    }
}

// One value for each picture slot of RozetSeti.
enum class Poz { Yurume1, Yurume2, Saldiri, Olum };

// Paints one pose in units of the size shown on screen; `piksel` turns these units into canvas
// pixels. The shadow comes first, then the badge under the pose's own transform, then the strike
// arc for an attack.
motor::ImagePtr poz_ciz(const BirimAnimasyonSatiri& satir, const motor::ImagePtr& ikon, Poz poz)
{
    const double W = satir.gorunen_genislik, H = satir.gorunen_yukseklik;
    constexpr double INCELIK = 2.0; // drawn at twice the size shown, then stretched to the art's size
    Tuval t(static_cast<int>(std::lround(W * INCELIK)), static_cast<int>(std::lround(H * INCELIK)));
    const Donusum piksel = Donusum::olcekle(INCELIK, INCELIK);

    // Ground shadow.
    t.set_donusum(piksel);
    // The shadow's half width follows the pose: narrower while the badge is lifted in the second
    // step, wider when it lies on its side.
    const double golge = poz == Poz::Olum ? 0.44 : poz == Poz::Yurume2 ? 0.29 : 0.33;
    // Drawn before the pose transform and the death filter are set, so the shadow stays flat on
    // the ground and keeps its own tint.
    t.elips({0.5 * W, 0.93 * H}, {golge * W, 0.045 * H}, cizim::saydam(Color(0, 0, 0), 0.32));

    Donusum duzen;
    switch (poz) {
    case Poz::Yurume1:
        break;
    case Poz::Yurume2:
        // Negative y is up: the badge hops by 3.5 % of its height, which makes the walk when
        // alternated with the unmoved first step.
        duzen = Donusum::kaydir({0, -0.035 * H});
        break;
    case Poz::Saldiri:
        // Tilts the badge by 0.14 radians, about 8 degrees, around the tip of its foot at 0.9 H,
        // so the foot does not swing away, and pushes it 7 % of the width forwards.
        duzen = Donusum::kaydir({0.07 * W, 0}) * Donusum::dondur(0.14, {0.5 * W, 0.9 * H});
        break;
    case Poz::Olum: {
        const Vec2 merkez{0.5 * W, 0.52 * H};
        // After the quarter turn the shield's width stands upright, so the centre is raised by
        // roughly half that width at the 0.8 scale. With W = H = 100 the centre lies at y = 64.2
        // and the shield's side, 28 units lower, ends near the shadow line at 93.
        const Vec2 hedef{0.47 * W, 0.93 * H - 0.36 * W * 0.8};
        // Reads from right to left: centre the badge on the origin, shrink it, turn it by 90
        // degrees, then move it to its resting place. Turning before centring would swing it round
        // the canvas corner.
        duzen = Donusum::kaydir(hedef) * Donusum::dondur(PI / 2, {0, 0}) * Donusum::olcekle(0.8, 0.8) *
                Donusum::kaydir({-merkez.x, -merkez.y});
        // The dead badge is moved three quarters of the way to its grey brightness, then darkened.
        // Because this is a canvas filter, rozet_ciz and the icon need no special case for death.
        t.set_suzgec([](Color c) {
            const float gri = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
            Color s = cizim::karistir(c, {gri, gri, gri, c.a}, 0.75);
            s = cizim::koyu(s, 0.25);
            // Taken from the incoming colour, so the result is 85 % of the original opacity
            // whatever the two mixing steps did to alpha.
            s.a = c.a * 0.85f;
            return s;
        });
        break;
    }
    }
    t.set_donusum(piksel * duzen);
    rozet_ciz(t, satir, ikon, W, H);

    if (poz == Poz::Saldiri) {
        // Back to the plain scale, so the strike arc does not tilt with the badge. The two bands
        // meet at radius 0.31 W, and the yellow inner one spans a shorter angle than the white
        // one.
        t.set_donusum(piksel);
        const Vec2 merkez{0.60 * W, 0.47 * H};
        t.cokgen(cizim::yay_bandi(merkez, 0.31 * W, 0.39 * W, -0.95, 0.95),
                 cizim::saydam(Color(1, 1, 1), 0.85));
        t.cokgen(cizim::yay_bandi(merkez, 0.27 * W, 0.31 * W, -0.75, 0.75),
                 cizim::saydam(Color(1, 0.9f, 0.45f), 0.8));
    }

    // Undoes the row's display scale, so that the picture covers W x H again once it is shown with
    // that scale: W = 90 at 0.25 gives 360 pixels. Both scales must be non-zero.
    const int genislik = static_cast<int>(std::lround(W / satir.olcek_x));
    const int yukseklik = static_cast<int>(std::lround(H / satir.olcek_y));
    return std::make_shared<const motor::Image>(t.bitir(genislik, yukseklik));
}

// What has been prepared for one unit type. A null picture means that pose has not been drawn yet;
// birim_yer_tutucu_kareleri fills the slots on demand.
struct RozetSeti
{
    std::string ikon;
    // Kept apart from the text because an empty icon is a valid answer; testing the text alone
    // would ask the callback again for every pose.
    bool ikon_alindi = false;
    motor::ImagePtr yurume1, yurume2, saldiri, olum;
};

// ---- Backdrops ----

struct ArkaPlanPaleti
{
    std::string_view yol;
    Color gok_ust, gok_alt, uzak, yakin, zemin_ust, zemin_alt, isik;
    bool sivri; // jagged ridges (else rolling hills)
    int siluet; // 0 none, 1 trees, 2 spikes, 3 rocks
};

// The first row also serves any backdrop path that is not listed, see arka_plan_yer_tutucusu.
const std::array<ArkaPlanPaleti, 9> PALETLER = {{
    {ORK_DIYARI_ARKA_PLAN_DOSYASI,
     {0.55f, 0.38f, 0.26f},
     {0.86f, 0.62f, 0.36f},
     {0.45f, 0.30f, 0.20f},
     {0.33f, 0.24f, 0.15f},
     {0.42f, 0.33f, 0.20f},
     {0.25f, 0.19f, 0.12f},
     {1.0f, 0.85f, 0.55f},
     true,
     3},
    {KARANLIK_ELF_ARKA_PLAN_DOSYASI,
     {0.08f, 0.20f, 0.24f},
     {0.30f, 0.52f, 0.48f},
     {0.12f, 0.32f, 0.30f},
     {0.07f, 0.22f, 0.17f},
     {0.16f, 0.34f, 0.20f},
     {0.08f, 0.18f, 0.11f},
     {0.85f, 1.0f, 0.90f},
     false,
     1},
    {NEKROMANSIR_ARKA_PLAN_DOSYASI,
     {0.12f, 0.10f, 0.20f},
     {0.38f, 0.32f, 0.46f},
     {0.22f, 0.18f, 0.30f},
     {0.14f, 0.12f, 0.19f},
     {0.24f, 0.22f, 0.26f},
     {0.12f, 0.11f, 0.14f},
     {0.80f, 1.0f, 0.85f},
     true,
     2},
    {IBLIS_ARKA_PLAN_YOLU,
     {0.18f, 0.04f, 0.04f},
     {0.62f, 0.18f, 0.06f},
     {0.30f, 0.08f, 0.06f},
     {0.16f, 0.05f, 0.05f},
     {0.28f, 0.10f, 0.07f},
     {0.12f, 0.04f, 0.03f},
     {1.0f, 0.55f, 0.15f},
     true,
     2},
    {KIZILKAN_KOBRA_ARKA_PLAN_DOSYASI,
     {0.62f, 0.55f, 0.34f},
     {0.92f, 0.80f, 0.52f},
     {0.70f, 0.56f, 0.32f},
     {0.55f, 0.42f, 0.22f},
     {0.78f, 0.64f, 0.38f},
     {0.55f, 0.43f, 0.25f},
     {1.0f, 0.95f, 0.70f},
     false,
     3},
    {KIZILKAN_ASLAN_ARKA_PLAN_DOSYASI,
     {0.70f, 0.46f, 0.20f},
     {0.98f, 0.76f, 0.40f},
     {0.62f, 0.44f, 0.20f},
     {0.48f, 0.36f, 0.14f},
     {0.70f, 0.58f, 0.26f},
     {0.46f, 0.38f, 0.16f},
     {1.0f, 0.90f, 0.55f},
     false,
     1},
    {KIZILKAN_DOMUZ_ARKA_PLAN_DOSYASI,
     {0.30f, 0.36f, 0.26f},
     {0.62f, 0.64f, 0.44f},
     {0.30f, 0.34f, 0.20f},
     {0.22f, 0.24f, 0.13f},
     {0.36f, 0.34f, 0.18f},
     {0.22f, 0.19f, 0.10f},
     {0.95f, 0.95f, 0.75f},
     false,
     1},
    {KIZILKAN_GORIL_ARKA_PLAN_DOSYASI,
     {0.10f, 0.28f, 0.16f},
     {0.36f, 0.58f, 0.32f},
     {0.12f, 0.36f, 0.18f},
     {0.06f, 0.24f, 0.10f},
     {0.18f, 0.36f, 0.14f},
     {0.08f, 0.20f, 0.07f},
     {0.90f, 1.0f, 0.75f},
     false,
     1},
    {KIZILKAN_KARINCA_ARKA_PLAN_DOSYASI,
     {0.52f, 0.36f, 0.20f},
     {0.84f, 0.64f, 0.38f},
     {0.56f, 0.38f, 0.20f},
     {0.44f, 0.28f, 0.14f},
     {0.58f, 0.40f, 0.22f},
     {0.36f, 0.24f, 0.12f},
     {1.0f, 0.86f, 0.60f},
     true,
     3},
}};

// Height of a ridge at x: a few sines, folded into peaks for jagged ridges.
double sirt_y(double x, double W, double taban, double genlik, double evre, bool sivri)
{
    // Maps the width to one full turn, so the shape depends on x / W and not on the pixel size;
    // `evre` shifts it to tell one ridge from another.
    const double u = x / W * 2 * PI;
    // The weights add up to 1, so the sum stays within -1 to 1 and `genlik` is the true limit of
    // the swing.
    double y = std::sin(u * 1.3 + evre) * 0.55 + std::sin(u * 2.9 + evre * 1.7) * 0.30 +
               std::sin(u * 6.1 + evre * 0.3) * 0.15;
    // Taking the absolute value puts a sharp crease wherever the wave crosses zero. The result
    // runs from -0.6 to 1: a wave value of 0.5 or of -0.5 becomes 0.2.
    if (sivri)
        y = std::abs(y) * 1.6 - 0.6;
    // Subtracted because y grows downwards: with base 225 and swing 34, a wave value of 1 gives y
    // = 191, which is higher on the picture.
    return taban - y * genlik;
}

// A ridge line across the canvas, filled down to the bottom.
std::vector<Vec2> sirt(double W, double H, double taban, double genlik, double evre, bool sivri)
{
    std::vector<Vec2> p;
    // 81 samples across the width, one every 10 pixels on the 800 wide backdrop. The two bottom
    // corners then close the polygon.
    const int adim = 80;
    for (int i = 0; i <= adim; ++i) {
        const double x = W * i / adim;
        p.push_back({x, sirt_y(x, W, taban, genlik, evre, sivri)});
    }
    p.push_back({W, H});
    p.push_back({0, H});
    return p;
}

// Trees, thorns or boulders standing on the near ridge.
void siluetler(Tuval& t, const ArkaPlanPaleti& pal, double W, double taban, double genlik, double evre)
{
    const Color renk = cizim::koyu(pal.yakin, 0.3);
    for (int i = 0; i < 14; ++i) {
        // One shape per slot of W / 14, moved from the slot's middle by up to 18 pixels. The sines
        // stand in for random numbers, so the same backdrop comes out the same each time.
        const double x = W * (i + 0.5) / 14 + std::sin(i * 2.3) * 18;
        // Evaluates the same curve as the ridge polygon, then goes 3 pixels below it, so a flat
        // base does not hover over a slope.
        const double y = sirt_y(x, W, taban, genlik, evre, pal.sivri) + 3;
        const double boy = 22 + 14 * std::abs(std::sin(i * 3.1));
        if (pal.siluet == 1) { // conifers
            t.cokgen(std::vector<Vec2>{{x - boy * 0.32, y}, {x, y - boy}, {x + boy * 0.32, y}}, renk);
            t.cokgen(std::vector<Vec2>{{x - boy * 0.4, y + boy * 0.25},
                                       {x, y - boy * 0.6},
                                       {x + boy * 0.4, y + boy * 0.25}},
                     renk);
        } else if (pal.siluet == 2) { // thorns and broken pillars
            t.cokgen(std::vector<Vec2>{{x - 4, y + 4}, {x + 1, y - boy}, {x + 4, y + 4}}, renk);
            t.cokgen(std::vector<Vec2>{{x + 9, y + 4}, {x + 13, y - boy * 0.5}, {x + 16, y + 4}}, renk);
        } else if (pal.siluet == 3) { // boulders half sunk in the ridge
            t.elips({x, y + boy * 0.12}, {boy * 0.42, boy * 0.26}, renk);
        }
    }
}

// Paints an 800 x 450 backdrop from one palette. The layout is fixed, so two palettes with the
// same ridge style and silhouette kind differ in colour only.
motor::Image arka_plan_ciz(const ArkaPlanPaleti& pal)
{
    constexpr int W = 800, H = 450;
    Tuval t(W, H);
    // Light: a soft disc with halos, upper left.
    const Vec2 isik{W * 0.18, H * 0.20};
    // Twelve faint discs with radii from 88 down to 22 lie over each other, so the glow builds up
    // towards the centre to about 26 % before the solid core is added.
    for (int i = 12; i >= 1; --i)
        t.daire(isik, 16.0 + 6.0 * i, cizim::saydam(pal.isik, 0.025));
    t.daire(isik, 16, cizim::saydam(pal.isik, 0.85));
    // The far ridge takes on up to 35 % of the lower sky colour at its top, like haze. The share
    // starts to fall at y = 180 and reaches 0 at y = 337.5.
    t.cokgen(sirt(W, H, H * 0.50, 34, 0.7, pal.sivri), [&](Vec2 p) {
        return cizim::karistir(pal.uzak, pal.gok_alt, std::clamp(0.35 - (p.y - H * 0.40) / H, 0.0, 0.35));
    });
    // Base, swing and phase must equal those of the near ridge drawn next, or the shapes leave its
    // line. The ridge is filled afterwards and covers what reaches below that line.
    siluetler(t, pal, W, H * 0.62, 26, 2.3);
    t.cokgen(sirt(W, H, H * 0.62, 26, 2.3, pal.sivri), pal.yakin);
    // The ground begins at y = 315 and covers the lower parts of both ridge polygons, which run
    // down to the bottom edge.
    t.cokgen(cizim::dikdortgen(0, H * 0.70, W, H), [&](Vec2 p) {
        return cizim::karistir(pal.zemin_ust, pal.zemin_alt,
                               std::clamp((p.y - H * 0.70) / (H * 0.30), 0.0, 1.0));
    });
    // Ground texture: a few darker furrows.
    for (int i = 0; i < 6; ++i) {
        const double y = H * (0.74 + 0.04 * i);
        t.cokgen(cizim::dikdortgen(0, y, W, y + 1.5), cizim::saydam(cizim::koyu(pal.zemin_alt, 0.3), 0.35));
    }
    t.dikey_gecis(pal.gok_ust, pal.gok_alt);
    return t.bitir();
}

// ---- Buildings ----

constexpr std::array<BinaYerTutucusuDosyasi, 5> BINA_DOSYALARI = {{
    {BinaYerTutucusu::OrkKalesi, ORK_KALE_ARKAPLAN_DOSYASI, 260, 290},
    {BinaYerTutucusu::ElfKalesi, ELF_KALESI_YOLU, 210, 210},
    {BinaYerTutucusu::NekromansirKalesi, NEKROMANSIR_KALESI_YOLU, 210, 210},
    {BinaYerTutucusu::IblisKalesi, IBLIS_KALESI_YOLU, 204, 216},
    {BinaYerTutucusu::Portal, OSMANLI_PORTAL_ARKAPLAN_DOSYASI, 210, 310},
}};

// An arched gate standing on `taban`, `gen` wide and `boy` high in total. The arch is a half
// circle of radius gen / 2, so `boy` should be at least that much for the sides to be upright.
void kemer_kapi(Tuval& t, double cx, double taban, double gen, double boy, Color renk)
{
    std::vector<Vec2> p = {{cx - gen / 2, taban}};
    for (int i = 0; i <= 16; ++i) {
        const double a = PI + PI * i / 16;
        // Y grows downwards, so PI to 2 PI is the upper half circle. At its middle the radius
        // cancels the gen / 2 term and the top lies exactly at taban - boy.
        p.push_back({cx + std::cos(a) * gen / 2, taban - boy + gen / 2 + std::sin(a) * gen / 2});
    }
    p.push_back({cx + gen / 2, taban});
    dolgu(t, p, renk, 3.0);
}

// Painted from back to front: the wall goes first, so the towers overlap its ends. Positions are
// fractions of W and H, but spike widths and some details are plain pixels and would not grow with
// a larger size.
void ork_kalesi(Tuval& t, double W, double H)
{
    const Color tas{0.46f, 0.38f, 0.30f}, ahsap{0.46f, 0.30f, 0.17f}, koyu_tas{0.33f, 0.27f, 0.21f};
    // Towers and the wall between them.
    dolgu(t, cizim::dikdortgen(W * 0.22, H * 0.38, W * 0.78, H * 0.96), koyu_tas);
    mazgallar(t, W * 0.22, W * 0.78, H * 0.38, 14, koyu_tas);
    dolgu(t,
          std::vector<Vec2>{
              {W * 0.04, H * 0.96}, {W * 0.08, H * 0.22}, {W * 0.34, H * 0.22}, {W * 0.36, H * 0.96}},
          tas);
    dolgu(t,
          std::vector<Vec2>{
              {W * 0.64, H * 0.96}, {W * 0.66, H * 0.22}, {W * 0.92, H * 0.22}, {W * 0.96, H * 0.96}},
          tas);
    mazgallar(t, W * 0.07, W * 0.35, H * 0.22, 13, tas);
    mazgallar(t, W * 0.65, W * 0.93, H * 0.22, 13, tas);
    // Wooden spikes on the towers.
    for (int i = 0; i < 4; ++i) {
        const double x = W * (0.11 + 0.06 * i);
        dolgu(t, std::vector<Vec2>{{x, H * 0.17}, {x + 6, H * 0.05}, {x + 12, H * 0.17}}, ahsap, 2.0);
        // The same spike mirrored about the middle through W - x, which keeps the two towers
        // symmetrical.
        dolgu(t, std::vector<Vec2>{{W - x - 12, H * 0.17}, {W - x - 6, H * 0.05}, {W - x, H * 0.17}}, ahsap,
              2.0);
    }
    kemer_kapi(t, W * 0.5, H * 0.96, W * 0.24, H * 0.34, ahsap);
    // Three bars at 0.44, 0.50 and 0.56 W, inside the gate that spans 0.38 to 0.62 W. They start
    // at 0.66 H, a little below the arch top at 0.62 H.
    for (int i = 1; i < 4; ++i)
        t.cokgen(
            cizim::dikdortgen(W * (0.38 + 0.06 * i) - 1.5, H * 0.66, W * (0.38 + 0.06 * i) + 1.5, H * 0.96),
            cizim::koyu(ahsap, 0.4));
    // Arrow slits and the clan banner.
    for (double x : {W * 0.21, W * 0.79})
        t.cokgen(cizim::yuvarlak_dikdortgen(x - 4, H * 0.40, x + 4, H * 0.52, 4), Color(0.12f, 0.08f, 0.05f));
    // The pole ends at 0.40 H, just below the wall's top at 0.38 H, so it looks planted in it. The
    // banner starts at the pole's right edge, 0.51 W.
    t.cokgen(cizim::dikdortgen(W * 0.495, H * 0.02, W * 0.51, H * 0.40), cizim::koyu(ahsap, 0.3));
    dolgu(t, std::vector<Vec2>{{W * 0.51, H * 0.04}, {W * 0.70, H * 0.10}, {W * 0.51, H * 0.17}},
          Color(0.36f, 0.62f, 0.22f), 2.0);
}

void elf_kalesi(Tuval& t, double W, double H)
{
    const Color tas{0.84f, 0.88f, 0.82f}, cati{0.14f, 0.56f, 0.50f}, yaprak{0.40f, 0.72f, 0.38f};
    // A tower with roof and window, `ust` being the top of its wall. The roof overhangs to one and
    // a half times the width and overlaps the wall by 2 pixels to leave no seam. The tip is at ust
    // - cati_boy, which must stay above 0 to fit the canvas.
    auto kule = [&](double cx, double gen, double ust, double cati_boy) {
        dolgu(t, cizim::dikdortgen(cx - gen / 2, ust, cx + gen / 2, H * 0.96), tas);
        dolgu(t,
              std::vector<Vec2>{{cx - gen * 0.75, ust + 2}, {cx, ust - cati_boy}, {cx + gen * 0.75, ust + 2}},
              cati);
        t.cokgen(cizim::yuvarlak_dikdortgen(cx - gen * 0.16, ust + 12, cx + gen * 0.16, ust + 30, gen * 0.16),
                 Color(0.30f, 0.55f, 0.62f));
    };
    kule(W * 0.20, W * 0.16, H * 0.42, H * 0.22);
    kule(W * 0.80, W * 0.16, H * 0.42, H * 0.22);
    dolgu(t, cizim::dikdortgen(W * 0.24, H * 0.58, W * 0.76, H * 0.96), tas);
    // Drawn after the wall so that the keep stands in front of it. At a height of 210 its wall
    // begins at 63 and its roof tip at 4.2.
    kule(W * 0.50, W * 0.22, H * 0.30, H * 0.28);
    kemer_kapi(t, W * 0.5, H * 0.96, W * 0.18, H * 0.26, Color(0.22f, 0.40f, 0.34f));
    // Leaves climbing the walls.
    for (int i = 0; i < 7; ++i) {
        const double x = W * (0.27 + 0.075 * i), y = H * (0.62 + 0.05 * std::sin(i * 1.9));
        t.elips({x, y}, {7, 4}, yaprak);
    }
}

void nekromansir_kalesi(Tuval& t, double W, double H)
{
    const Color tas{0.46f, 0.42f, 0.54f}, koyu_tas{0.33f, 0.30f, 0.40f}, isik{0.78f, 0.52f, 1.0f};
    dolgu(t, cizim::dikdortgen(W * 0.14, H * 0.52, W * 0.86, H * 0.96), koyu_tas);
    mazgallar(t, W * 0.14, W * 0.86, H * 0.52, 11, koyu_tas);
    // The tower narrows to 0.8 of its width, and the spire rises 0.24 H above `ust`. The middle
    // tower at 0.26 H leaves only 0.02 H above its tip, so it cannot be raised much further.
    auto sivri_kule = [&](double cx, double gen, double ust) {
        dolgu(t,
              std::vector<Vec2>{{cx - gen / 2, H * 0.96},
                                {cx - gen * 0.4, ust},
                                {cx + gen * 0.4, ust},
                                {cx + gen / 2, H * 0.96}},
              tas);
        dolgu(t,
              std::vector<Vec2>{{cx - gen * 0.5, ust + 2},
                                {cx - gen * 0.2, ust - H * 0.08},
                                {cx, ust - H * 0.24},
                                {cx + gen * 0.2, ust - H * 0.08},
                                {cx + gen * 0.5, ust + 2}},
              koyu_tas);
        t.cokgen(cizim::yuvarlak_dikdortgen(cx - 4, ust + 14, cx + 4, ust + 30, 4), isik);
    };
    sivri_kule(W * 0.22, W * 0.18, H * 0.38);
    sivri_kule(W * 0.78, W * 0.18, H * 0.38);
    sivri_kule(W * 0.50, W * 0.24, H * 0.26);
    kemer_kapi(t, W * 0.5, H * 0.96, W * 0.18, H * 0.24, Color(0.10f, 0.08f, 0.14f));
    t.daire({W * 0.5, H * 0.78}, 5, cizim::saydam(isik, 0.9));
}

// The horns are painted first so that the keep hides their roots. Left and right points are
// written out by hand with x fractions that add up to 1; a change on one side needs its mirror on
// the other.
void iblis_kalesi(Tuval& t, double W, double H)
{
    const Color tas{0.42f, 0.17f, 0.13f}, boynuz{0.70f, 0.62f, 0.52f}, kor{1.0f, 0.58f, 0.16f};
    // Horns curving outwards from the keep.
    dolgu(t,
          std::vector<Vec2>{{W * 0.30, H * 0.36},
                            {W * 0.16, H * 0.22},
                            {W * 0.08, H * 0.04},
                            {W * 0.24, H * 0.18},
                            {W * 0.38, H * 0.30}},
          boynuz);
    dolgu(t,
          std::vector<Vec2>{{W * 0.70, H * 0.36},
                            {W * 0.84, H * 0.22},
                            {W * 0.92, H * 0.04},
                            {W * 0.76, H * 0.18},
                            {W * 0.62, H * 0.30}},
          boynuz);
    dolgu(t,
          std::vector<Vec2>{{W * 0.10, H * 0.96},
                            {W * 0.16, H * 0.52},
                            {W * 0.28, H * 0.46},
                            {W * 0.36, H * 0.28},
                            {W * 0.50, H * 0.18},
                            {W * 0.64, H * 0.28},
                            {W * 0.72, H * 0.46},
                            {W * 0.84, H * 0.52},
                            {W * 0.90, H * 0.96}},
          tas);
    // Glowing windows and the fiery gate.
    for (double x : {W * 0.32, W * 0.50, W * 0.68})
        t.cokgen(std::vector<Vec2>{{x - 5, H * 0.50}, {x, H * 0.40}, {x + 5, H * 0.50}, {x, H * 0.54}}, kor);
    kemer_kapi(t, W * 0.5, H * 0.96, W * 0.22, H * 0.28, Color(0.55f, 0.12f, 0.04f));
    t.cokgen(cizim::elips_noktalari({W * 0.5, H * 0.90}, {W * 0.08, H * 0.05}), cizim::saydam(kor, 0.9));
}

void portal(Tuval& t, double W, double H)
{
    const Color tas{0.46f, 0.43f, 0.41f};
    const Vec2 merkez{W * 0.5, H * 0.52};
    // Standing stones of the frame, then the vortex in rings from the rim to a bright core.
    dolgu(t, cizim::dikdortgen(W * 0.06, H * 0.90, W * 0.94, H * 0.98), cizim::koyu(tas, 0.15));
    // Two strokes on the same ellipse: the wider dark one leaves an edge around the lighter stone
    // drawn over it.
    t.kontur(cizim::elips_noktalari(merkez, {W * 0.40, H * 0.42}, 64), W * 0.11, cizim::koyu(tas, 0.55));
    t.kontur(cizim::elips_noktalari(merkez, {W * 0.40, H * 0.42}, 64), W * 0.08, tas);
    const Color dis{0.30f, 0.08f, 0.42f}, ic{0.95f, 0.80f, 1.0f};
    for (int i = 0; i < 7; ++i) {
        // Each ellipse covers the middle of the one before, so the order must run from large to
        // small. The scale falls from 1 to 1/7 while the colour goes from the dark rim fully to
        // the bright core.
        const double k = 1.0 - i / 7.0;
        t.elips(merkez, {W * 0.36 * k, H * 0.38 * k}, cizim::karistir(dis, ic, i / 6.0));
    }
    for (int i = 0; i < 3; ++i) {
        // Starts are 2.1 radians apart, about a third of a turn, and the radii grow with them,
        // which reads as a spiral. The outermost band ends at 0.285 W, inside the vortex's 0.36 W.
        const double bas = i * 2.1;
        t.cokgen(cizim::yay_bandi(merkez, W * (0.12 + 0.07 * i), W * (0.145 + 0.07 * i), bas, bas + 1.8),
                 cizim::saydam(Color(1, 1, 1), 0.35));
    }
    // Runes on the keystone and the base.
    for (double x : {W * 0.30, W * 0.5, W * 0.70})
        t.daire({x, H * 0.94}, 4, Color(0.70f, 0.45f, 0.95f));
    t.daire({W * 0.5, H * 0.10}, 6, Color(0.70f, 0.45f, 0.95f));
}

} // namespace

// Returns the frames of one action, drawing only the poses that are missing. Later calls share the
// same pictures, and the icon callback is asked at most once per type unless it throws.
std::vector<motor::ImagePtr> birim_yer_tutucu_kareleri(const BirimAnimasyonSatiri& satir, AnimasyonTipi tip,
                                                       const std::function<std::string()>& ikon_al)
{
    static std::map<std::string, RozetSeti, std::less<>> onbellek;
    // The key is the type alone: the size, role and army of the row that first draws a pose stay
    // in that picture for the rest of the run. The reference stays good because std::map does not
    // move its entries.
    RozetSeti& set = onbellek[std::string(satir.tur)];

    auto ikon_resmi = [&]() {
        if (!set.ikon_alindi) {
            // An empty std::function throws when called, hence the test; a missing callback counts
            // as an empty icon.
            std::string ikon = ikon_al ? ikon_al() : std::string();
            // Both an empty text and the question mark count as "no icon" and lead to the table
            // above. If that has none either, the text stays empty and the initials take over.
            set.ikon = ikon.empty() || ikon == "❓" ? std::string(tur_ikonu(satir.tur)) : ikon;
            set.ikon_alindi = true;
        }
        motor::ImagePtr resim = yazi_resmi(set.ikon, 64, false);
        // Without visible ink the type's initials are drawn instead, smaller and outlined. If the
        // key yields no initials the result is null and rozet_ciz leaves the middle blank.
        if (!murekkep_var(resim))
            resim = yazi_resmi(bas_harfler(satir.tur), 48, true);
        return resim;
    };
    auto hazirla = [&](motor::ImagePtr& yer, Poz poz) {
        // The icon is rendered only when a pose really has to be drawn, so a call that finds its
        // slots filled does no text work.
        if (!yer)
            yer = poz_ciz(satir, ikon_resmi(), poz);
        return yer;
    };
    // This group has a single standing frame, which is returned for every action, death included.
    if (satir.grup == AnimasyonGrubu::KobraBoss)
        return {hazirla(set.yurume1, Poz::Yurume1)};
    switch (tip) {
    case AnimasyonTipi::Yurume:
        return {hazirla(set.yurume1, Poz::Yurume1), hazirla(set.yurume2, Poz::Yurume2)};
    case AnimasyonTipi::Saldiri:
        // The strike is followed by the first walking pose, so the swing returns to rest instead
        // of freezing.
        return {hazirla(set.saldiri, Poz::Saldiri), hazirla(set.yurume1, Poz::Yurume1)};
    case AnimasyonTipi::Olum:
        break;
    }
    return {hazirla(set.olum, Poz::Olum)};
}

// Draws each requested path once and keeps the picture until the program ends. An unknown path
// gets the first palette, stored under its own name, so it too is painted only once.
motor::ImagePtr arka_plan_yer_tutucusu(std::string_view arka_plan_yolu)
{
    static std::map<std::string, motor::ImagePtr, std::less<>> onbellek;
    if (auto it = onbellek.find(arka_plan_yolu); it != onbellek.end())
        return it->second;
    const ArkaPlanPaleti* pal = &PALETLER[0];
    for (const ArkaPlanPaleti& p : PALETLER) {
        if (p.yol == arka_plan_yolu)
            pal = &p;
    }
    auto resim = std::make_shared<const motor::Image>(arka_plan_ciz(*pal));
    onbellek.emplace(std::string(arka_plan_yolu), resim);
    return resim;
}

// The span points at a constant table and stays valid for the whole run.
std::span<const BinaYerTutucusuDosyasi> bina_yer_tutucusu_dosyalari()
{
    return BINA_DOSYALARI;
}

// Paints a new picture on each call and keeps none. The canvas takes its size from the building's
// table row, so the drawing functions receive the same W and H as the finished picture.
motor::Image bina_yer_tutucusu_ciz(BinaYerTutucusu bina)
{
    // Keeps the pointer usable for a value without a row. Such a value would take the first row's
    // size, and if the switch has no case for it either, only the shadow is drawn.
    const BinaYerTutucusuDosyasi* dosya = &BINA_DOSYALARI[0];
    for (const BinaYerTutucusuDosyasi& d : BINA_DOSYALARI) {
        if (d.bina == bina)
            dosya = &d;
    }
    const double W = dosya->genislik, H = dosya->yukseklik;
    Tuval t(dosya->genislik, dosya->yukseklik);
    // The ground shadow goes first, so the building stands on it and leaves only its rim in view.
    t.elips({W * 0.5, H * 0.965}, {W * 0.48, H * 0.03}, cizim::saydam(Color(0, 0, 0), 0.35));
    switch (bina) {
    case BinaYerTutucusu::OrkKalesi:
        ork_kalesi(t, W, H);
        break;
    case BinaYerTutucusu::ElfKalesi:
        elf_kalesi(t, W, H);
        break;
    case BinaYerTutucusu::NekromansirKalesi:
        nekromansir_kalesi(t, W, H);
        break;
    case BinaYerTutucusu::IblisKalesi:
        iblis_kalesi(t, W, H);
        break;
    case BinaYerTutucusu::Portal:
        portal(t, W, H);
        break;
    }
    return t.bitir();
}

} // namespace oyun
