// Battlefield lanes and cells: the cell nodes "SLOT<lane>-<cell>", the two- and four-lane layouts, node
// centres.
#include "motor/basic_controls.hpp"
#include "motor/label.hpp"
#include "motor/sprite.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <optional>
#include <string>

namespace oyun {

namespace {

// The lane and cell pair becomes a node name here, and the same string keys the recorded
// rectangles, so look-up, creation and recording all have to use it. Lane 2, cell 5 gives
// "SLOT2-5".
std::string slot_adi(int slot_no, int konum_no)
{
    return "SLOT" + std::to_string(slot_no) + "-" + std::to_string(konum_no);
}

// Four-lane measures when the designed cells are missing.
constexpr double DORT_SERIT_VARSAYILAN_GENISLIK = 70.0;
constexpr double DORT_SERIT_VARSAYILAN_YUKSEKLIK = 66.0;
constexpr double DORT_SERIT_VARSAYILAN_YATAY_ARALIK = 4.0;
constexpr double DORT_SERIT_DIKEY_ARALIK = 6.0;
// Scales cell sizes and both gaps, but not the start point. With the default measures a 70 x 66
// cell becomes 63 x 59.4, and the gaps become 3.6 and 5.4.
constexpr double DORT_SERIT_OLCEK = 0.9;
constexpr double DORT_SERIT_BASLANGIC_X = 195.0;
constexpr double DORT_SERIT_BASLANGIC_Y = -10.0;

const motor::Color SONRADAN_HUCRE_RENGI{0.12, 0.12, 0.12, 0.35};
const motor::Color DORT_SERIT_CIFT_RENGI{0.12, 0.12, 0.12, 0.38};
const motor::Color DORT_SERIT_TEK_RENGI{0.18, 0.18, 0.18, 0.38};

} // namespace

// Gives null when the battlefield is gone, when no child has the name, or when the child is not a
// Control. Callers skip a null cell, so an incomplete board is allowed.
motor::Control* Zarvenik::_slot_node_al(int slot_no, int konum_no) const
{
    motor::Control* alan = savas_alani.get();
    if (!alan)
        return nullptr;
    return dynamic_cast<motor::Control*>(alan->find_child(slot_adi(slot_no, konum_no), false));
}

// Has to run while the cells still stand at their designed places. After a four-lane layout it
// would record the scaled rectangles as the design, and both layouts would then build on them. A
// missing cell simply gets no entry.
void Zarvenik::_normal_slot_pozisyonlarini_kaydet()
{
    normal_slot_orijinal_pozisyonlari.clear();
    for (int slot = 1; slot <= NORMAL_SAVAS_SLOT_SAYISI; ++slot) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            if (const motor::Control* hucre = _slot_node_al(slot, konum))
                normal_slot_orijinal_pozisyonlari[slot_adi(slot, konum)] = hucre->rect();
        }
    }
}

motor::Control* Zarvenik::_slot_node_olustur(int slot_no, int konum_no)
{
    motor::Control* alan = savas_alani.get();
    if (!alan)
        return nullptr;
    const std::string ad = slot_adi(slot_no, konum_no);
    // An existing child is reused, so laying out the board again for a later battle adds no
    // duplicates. If that child is not a Control the result is null, and no second node is created
    // under the same name.
    if (motor::Node* var_olan = alan->find_child(ad, false))
        return dynamic_cast<motor::Control*>(var_olan);
    auto hucre = std::make_unique<motor::ColorRect>(ad, SONRADAN_HUCRE_RENGI);
    hucre->set_mouse_filter(motor::MouseFilter::Ignore);
    hucre->set_z_index(1);
    return Dil::kontrol_ekle(alan, std::move(hucre));
}

// Covers the larger lane count, so the extra lanes made for a four-lane battle are hidden too. It
// only looks cells up and never creates them.
void Zarvenik::_tum_savas_slotlarini_gizle()
{
    for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            if (motor::Control* hucre = _slot_node_al(slot, konum))
                hucre->hide();
        }
    }
}

void Zarvenik::_normal_savas_slotlarini_goster()
{
    // The lane count and the boss flag are set before the fast-duel return: that mode needs no
    // nodes touched, but the battle state must still be right.
    aktif_savas_slot_sayisi = NORMAL_SAVAS_SLOT_SAYISI;
    harita_bossu_aktif = false;
    if (kale_duello_hizli)
        return;
    _osmanli_portal_gorselini_goster(true);
    _tum_savas_slotlarini_gizle();
    for (int slot = 1; slot <= NORMAL_SAVAS_SLOT_SAYISI; ++slot) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            motor::Control* hucre = _slot_node_al(slot, konum);
            if (!hucre)
                continue;
            hucre->show();
            // Undoes the move and resize of the four-lane layout. A cell without a recorded
            // rectangle is shown where it stands.
            const auto kayit = normal_slot_orijinal_pozisyonlari.find(slot_adi(slot, konum));
            if (kayit != normal_slot_orijinal_pozisyonlari.end()) {
                Dil::konumla(hucre, kayit->second.position);
                hucre->set_size(kayit->second.size);
            }
        }
    }
    _slot_secim_butonlarini_guncelle();
}

void Zarvenik::_harita_boss_slotlarini_goster()
{
    aktif_savas_slot_sayisi = HARITA_BOSS_SLOT_SAYISI;
    harita_bossu_aktif = true;
    if (kale_duello_hizli)
        return;
    _tum_savas_slotlarini_gizle();

    // Measured from the designed places recorded at start-up: the live cells of lane 1 already carry the
    // scaled size after an earlier four-lane battle, and measuring them would shrink the board every time.
    auto tasarim = [&](int konum) -> std::optional<motor::Rect2> {
        const auto kayit = normal_slot_orijinal_pozisyonlari.find(slot_adi(1, konum));
        if (kayit != normal_slot_orijinal_pozisyonlari.end())
            return kayit->second;
        // The live cell is measured only when nothing was recorded for it. If it is missing as
        // well, the default measures stay in force.
        if (const motor::Control* hucre = _slot_node_al(1, konum))
            return hucre->rect();
        return std::nullopt;
    };
    double genislik = DORT_SERIT_VARSAYILAN_GENISLIK;
    double yukseklik = DORT_SERIT_VARSAYILAN_YUKSEKLIK;
    double yatay_aralik = DORT_SERIT_VARSAYILAN_YATAY_ARALIK;
    const auto ilk = tasarim(1);
    const auto ikinci = tasarim(2);
    if (ilk) {
        genislik = ilk->size.x;
        yukseklik = ilk->size.y;
    }
    if (ilk && ikinci) {
        // The gap is the space between the right edge of cell 1 and the left edge of cell 2: with
        // x at 100 and 174 and a width of 70 it is 4. Overlapping cells give a negative value, and
        // the default is kept.
        const double aralik = ikinci->position.x - ilk->position.x - genislik;
        if (aralik >= 0.0)
            yatay_aralik = aralik;
    }
    genislik *= DORT_SERIT_OLCEK;
    yukseklik *= DORT_SERIT_OLCEK;
    yatay_aralik *= DORT_SERIT_OLCEK;
    const double dikey_aralik = DORT_SERIT_DIKEY_ARALIK * DORT_SERIT_OLCEK;

    for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            motor::Control* hucre = _slot_node_olustur(slot, konum);
            if (!hucre)
                continue;
            hucre->show();
            // Lanes and cells count from 1, hence the subtraction. With the default measures, lane
            // 2, cell 3 lands at x = 195 + 2 x 66.6 = 328.2 and y = -10 + 64.8 = 54.8.
            Dil::konumla(hucre, {DORT_SERIT_BASLANGIC_X + (konum - 1) * (genislik + yatay_aralik),
                                 DORT_SERIT_BASLANGIC_Y + (slot - 1) * (yukseklik + dikey_aralik)});
            hucre->set_size({genislik, yukseklik});
            if (auto* renkli = dynamic_cast<motor::ColorRect*>(hucre))
                renkli->set_color(slot % 2 == 0 ? DORT_SERIT_CIFT_RENGI : DORT_SERIT_TEK_RENGI);
        }
    }
    _slot_numaralarini_gizle();
    _slot_secim_butonlarini_guncelle();
}

// Hides labels by type, not by name, among the children and grandchildren of the battlefield. Any
// Label placed at those two levels disappears with the lane numbers.
void Zarvenik::_slot_numaralarini_gizle()
{
    motor::Control* alan = savas_alani.get();
    if (!alan)
        return;
    for (const auto& cocuk : alan->children()) {
        if (auto* yazi = dynamic_cast<motor::Label*>(cocuk.get()))
            yazi->hide();
        for (const auto& torun : cocuk->children()) {
            if (auto* yazi = dynamic_cast<motor::Label*>(torun.get()))
                yazi->hide();
        }
    }
}

// Works in the coordinates of the node's parent. A null node or one of another type gives (0, 0),
// which a caller can't tell from a real centre at the origin.
motor::Vec2 Zarvenik::_kontrol_merkezi_al(motor::Node* dugum)
{
    if (!dugum)
        return {0.0, 0.0};
    if (const auto* kontrol = dynamic_cast<const motor::Control*>(dugum))
        return kontrol->position() + kontrol->size() * 0.5;
    if (const auto* resim = dynamic_cast<const motor::Sprite2D*>(dugum)) {
        if (!resim->texture())
            return resim->position();
        const motor::Vec2 boyut = resim->texture()->size();
        // Treats the sprite's position as its top left corner. A 40 x 60 texture at (10, 20) with
        // scale 0.5 has its centre at (20, 35).
        return resim->position() + motor::Vec2{boyut.x * resim->scale().x, boyut.y * resim->scale().y} * 0.5;
    }
    if (const auto* iki_boyutlu = dynamic_cast<const motor::Node2D*>(dugum))
        return iki_boyutlu->position();
    return {0.0, 0.0};
}

} // namespace oyun
