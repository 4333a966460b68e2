// The battle scene's start-up: hand-overs from the tree's metadata, audio, the battle interface, the profile
// and language, the first screen, then the studio splash and the intro video; and the battle's language
// refresh.
#include "modlar/CokOyunculuTestServisi.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/rng.hpp"
#include "motor/scene_tree.hpp"
#include "motor/timer.hpp"
#include "sahne/VideoKontrolu.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace oyun {

namespace {

// Scene-tree metadata the scene before hands over; each key acts once.
constexpr const char* DUELLO_MAC_ANAHTARI = "kale_duello_mac";
constexpr const char* AYLIK_BASKIN_ANAHTARI = "aylik_baskin";
constexpr const char* INTROYU_ATLA_ANAHTARI = "introyu_atla";

constexpr int SONUC_Z = 300;
constexpr int SONUC_DEVAM_Z = 301;
constexpr int ANA_BINA_YAZISI_Z = 180;
constexpr int INTRO_Z = 1000;
constexpr int INTRO_ATLA_BUTONU_Z = 2; // above the video, within the layer

const motor::Color SIYAH{0.0f, 0.0f, 0.0f, 1.0f};
const motor::Color KAPAK_YEDEGI_ZEMINI{0.07f, 0.055f, 0.05f, 1.0f};
const motor::Color KAPAK_YEDEGI_KENARI{0.78f, 0.6f, 0.3f, 1.0f};
const motor::Color KAPAK_YEDEGI_YAZISI{0.95f, 0.82f, 0.55f, 1.0f};

const motor::Rect2 TUVAL{{0.0, 0.0}, {motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT}};

// A control of the start-up, placed at its fixed position and added with the language layer.
template <class T> T* sabit_ekle(motor::Node* ebeveyn, std::unique_ptr<T> kontrol, motor::Vec2 konum)
{
    kontrol->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(kontrol.get(), konum);
    return Dil::kontrol_ekle(ebeveyn, std::move(kontrol));
}

// A full-canvas layer that takes every pointer event, with a black backdrop.
std::unique_ptr<motor::Control> tam_ekran_katmani(const std::string& ad)
{
    auto katman = std::make_unique<motor::Control>(ad);
    katman->set_size(TUVAL.size);
    katman->set_z_index(INTRO_Z);
    katman->set_mouse_filter(motor::MouseFilter::Stop);
    auto zemin = std::make_unique<motor::ColorRect>("ZEMIN", SIYAH);
    zemin->set_size(TUVAL.size);
    sabit_ekle(katman.get(), std::move(zemin), {0.0, 0.0});
    return katman;
}

// Shown in place of a splash picture that cannot be loaded: the game's name on a framed panel.
void kapak_yedegi_ekle(motor::Control& katman)
{
    auto panel = std::make_unique<motor::Panel>("INTRO_KAPAK_YEDEGI");
    motor::StyleBox stil = motor::StyleBox::flat(KAPAK_YEDEGI_ZEMINI, 14.0);
    stil.with_border(3.0, KAPAK_YEDEGI_KENARI);
    panel->set_style(stil);
    panel->set_size({760.0, 240.0});
    panel->set_mouse_filter(motor::MouseFilter::Ignore);

    auto ad = std::make_unique<motor::Label>("OYUN_ADI", Dil::cevir("ZARVENİK"));
    ad->set_size({760.0, 240.0});
    ad->set_font_size(84);
    ad->set_font_color(KAPAK_YEDEGI_YAZISI);
    ad->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    ad->set_vertical_alignment(motor::VerticalAlignment::Center);
    ad->set_mouse_filter(motor::MouseFilter::Ignore);
    sabit_ekle(panel.get(), std::move(ad), {0.0, 0.0});

    sabit_ekle(&katman, std::move(panel), {420.0, 330.0});
}

// Whole number of a record value whatever its type: numbers truncated, texts read as decimals, true as 1.
int tam_sayi(const motor::Variant& deger, int varsayilan)
{
    if (deger.is_number())
        return static_cast<int>(deger.as_int(varsayilan));
    if (deger.is_bool())
        return deger.as_bool() ? 1 : 0;
    if (deger.is_string()) {
        std::string_view s = deger.as_string_view();
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        int sonuc = 0;
        const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), sonuc);
        if (hata == std::errc() && son != s.data())
            return sonuc;
    }
    return varsayilan;
}

// Text of a record value whatever its type (a number as its digits); empty for nothing.
std::string metin(const motor::Variant& deger)
{
    return deger.is_null() ? std::string() : deger.to_display_string();
}

} // namespace

void Zarvenik::_baslangic()
{
    motor::SceneTree* agac = tree();

    // 1. A castle duel handed over by the world. A hidden fast-mode instance leaves the key for the next
    // main battle scene.
    if (agac && !kale_duello_hizli && agac->has_meta(DUELLO_MAC_ANAHTARI)) {
        kale_duello_modu = true;
        kale_duello_mac =
            agac->get_meta(DUELLO_MAC_ANAHTARI, motor::Variant()).as_dictionary().duplicate(true);
        agac->remove_meta(DUELLO_MAC_ANAHTARI);
    }

    // 2. Audio and the game's random source; a hidden fast-mode instance stays cheap and silent.
    if (!kale_duello_hizli) {
        motor::seed_global_rngs_from_clock();
        _savas_muzigini_hazirla();
        _bekleme_muzigini_hazirla();
        _ses_efektlerini_hazirla();
    }

    // 3. The lobby service.
    cok_oyunculu_test_servisi = std::make_shared<CokOyunculuTestServisi>();
    test_bot_profilleri = motor::Array();

    // 4. The turn button and the two lane buttons.
    if (motor::Button* b = tur_butonu.get())
        b->pressed.connect(this, [this] { motor::spawn(this, tur_bitir()); });
    if (motor::Button* b = ust_slot_butonu.get())
        b->pressed.connect(this, &Zarvenik::_ust_slot_secildi);
    if (motor::Button* b = alt_slot_butonu.get())
        b->pressed.connect(this, &Zarvenik::_alt_slot_secildi);
    slot_secim_butonlari[1] = ust_slot_butonu;
    slot_secim_butonlari[2] = alt_slot_butonu;

    // 5. The army bar.
    _asker_secim_ui_olustur();

    // 6. The battle result, its continue button and the two building health labels.
    {
        auto sonuc = std::make_unique<motor::RichTextLabel>("SONUC_LABEL");
        sonuc->set_size({1240.0, 650.0});
        sonuc->set_font_size(24);
        sonuc->set_z_index(SONUC_Z);
        sonuc->hide();
        sonuc_label = sabit_ekle(this, std::move(sonuc), {180.0, 95.0});

        auto devam = std::make_unique<motor::Button>("SONUC_DEVAM_BUTONU", Dil::cevir("DEVAM"));
        devam->set_size({300.0, 70.0});
        devam->set_font_size(24);
        devam->set_z_index(SONUC_DEVAM_Z);
        devam->hide();
        devam->pressed.connect(this, &Zarvenik::_savas_raporu_devam_pressed);
        sonuc_devam_butonu = sabit_ekle(this, std::move(devam), {650.0, 770.0});

        auto kale = std::make_unique<motor::Label>("ORK_KALE_LABEL");
        kale->set_font_size(24);
        kale->set_z_index(ANA_BINA_YAZISI_Z);
        ork_kale_label = sabit_ekle(this, std::move(kale), {220.0, 170.0});

        auto portal = std::make_unique<motor::Label>("OSMANLI_PORTAL_LABEL");
        portal->set_font_size(24);
        portal->set_z_index(ANA_BINA_YAZISI_Z);
        osmanli_portal_label = sabit_ekle(this, std::move(portal), {1425.0, 170.0});
    }

    // 7. The rest of the battle interface.
    _enerji_ui_olustur();
    _savas_arkaplanini_olustur();
    _oyuncu_ana_kale_gorselini_guncelle();
    _kale_portal_kutularini_seffaflastir();
    _bolum_ui_olustur();
    _kale_canlarini_guncelle();
    _slot_numaralarini_gizle();
    _normal_slot_pozisyonlarini_kaydet();
    _ekstra_slot_butonlarini_olustur();
    _normal_savas_slotlarini_goster();

    // 8. A duel: no profile, no intro; the duel starts once this start-up has returned.
    if (kale_duello_modu) {
        intro_aktif = false;
        if (!kale_duello_mac.empty() && agac) {
            const motor::Dictionary mac = kale_duello_mac;
            agac->call_deferred([this, mac] { kale_duello_baslat(mac, false); }, this);
        }
        return;
    }

    // 9. The profile, then its language (a missing profile keeps the one the language service chose).
    profil_secili_dil = Dil::etkin_dil_adi();
    _yerel_oyuncu_profilini_yukle();
    profil_secili_dil = Dil::dil_sec(profil_secili_dil);

    // 10. The switch notice of step 9 came before this subscription, so the refresh runs once by hand.
    Dil::degisime_baglan(this, &Zarvenik::_savas_dilini_yenile);
    _savas_dilini_yenile();

    // 11. The local world.
    _deneme_dunyasini_esitle();

    // 12. A monthly raid handed over by the world.
    if (agac && agac->has_meta(AYLIK_BASKIN_ANAHTARI)) {
        aylik_baskin_deneme = agac->get_meta(AYLIK_BASKIN_ANAHTARI, motor::Variant()).as_dictionary();
        agac->remove_meta(AYLIK_BASKIN_ANAHTARI);
        intro_aktif = false;
        _kale_baskini_savasini_yukle(metin(aylik_baskin_deneme.get("tur", motor::Variant())),
                                     tam_sayi(aylik_baskin_deneme.get("asama", motor::Variant()), 1));
        return;
    }

    // 13. The first screen.
    if (bekleyen_harita_kale_savasi.empty())
        _oyuncu_giris_ekrani_olustur();
    else
        _harita_kale_savasi_lobisini_ac();

    // 14. The splash and the intro over it, unless skipping was asked for.
    const motor::Variant atla =
        agac ? agac->get_meta(INTROYU_ATLA_ANAHTARI, motor::Variant()) : motor::Variant();
    if (atla.is_bool() && atla.as_bool()) {
        agac->remove_meta(INTROYU_ATLA_ANAHTARI);
        intro_aktif = false;
        _bekleme_muzigini_baslat();
        return;
    }
    _intro_kapagini_goster();
}

void Zarvenik::_intro_kapagini_goster()
{
    intro_aktif = true;
    _bekleme_muzigini_durdur();
    if (motor::Control* eski = intro_katmani.get()) {
        eski->hide();
        eski->queue_free();
    }

    std::unique_ptr<motor::Control> katman = tam_ekran_katmani("INTRO_KAPAK_KATMANI");
    auto resim = std::make_unique<motor::TextureRect>("VIRESKA_INTRO_KAPAGI");
    resim->set_size(TUVAL.size);
    resim->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
    const std::string yol = motor::resource_path(INTRO_KAPAK_DOSYASI);
    motor::ImageResult yuklenen = motor::load_png(yol);
    if (yuklenen)
        resim->set_texture(std::make_shared<const motor::Image>(std::move(*yuklenen.image)));
    sabit_ekle(katman.get(), std::move(resim), {0.0, 0.0});
    if (!yuklenen) {
        motor::console_error("Açılış görseli yüklenemedi, yerine oyunun adı gösteriliyor: " + yol);
        kapak_yedegi_ekle(*katman);
    }
    intro_katmani = sabit_ekle(this, std::move(katman), {0.0, 0.0});

    // Owned by the scene: if the scene is freed first, the timer goes with it and never fires.
    if (motor::TreeTimer* zamanlayici = motor::create_timer(this, INTRO_KAPAK_SURESI))
        zamanlayici->timeout.connect(this, &Zarvenik::_intro_ekranini_goster);
}

void Zarvenik::_intro_ekranini_goster()
{
    // The intro was ended while the splash was up.
    if (!intro_aktif)
        return;
    _bekleme_muzigini_durdur();
    if (motor::Control* kapak = intro_katmani.get()) {
        kapak->hide();
        kapak->queue_free();
    }

    std::unique_ptr<motor::Control> katman = tam_ekran_katmani("INTRO_KATMANI");
    auto video = std::make_unique<VideoKontrolu>("INTRO_VIDEO");
    video->set_size(TUVAL.size);
    video->set_mouse_filter(motor::MouseFilter::Ignore);
    VideoKontrolu* oynatici = sabit_ekle(katman.get(), std::move(video), {0.0, 0.0});

    auto atla = std::make_unique<motor::Button>("INTROYU_ATLA_BUTONU", Dil::cevir("İNTROYU ATLA"));
    atla->set_size({350.0, 62.0});
    atla->set_font_size(24);
    atla->set_z_index(INTRO_ATLA_BUTONU_Z);
    atla->set_focus_mode(motor::FocusMode::All);
    atla->pressed.connect(this, &Zarvenik::_introyu_bitir);
    motor::Button* atla_butonu = sabit_ekle(katman.get(), std::move(atla), {625.0, 810.0});

    motor::Control* eklenen = sabit_ekle(this, std::move(katman), {0.0, 0.0});
    intro_katmani = eklenen;
    // Enter or Space skip too.
    atla_butonu->grab_focus();

    const std::string yol = motor::resource_path(INTRO_VIDEO_DOSYASI);
    if (!oynatici->ac(yol)) {
        motor::console_error("Intro videosu yüklenemedi: " + yol);
        // After this frame's work, so whoever showed the intro finishes first.
        if (motor::SceneTree* agac = tree())
            agac->call_deferred([this] { _introyu_bitir(); }, this);
        else
            _introyu_bitir();
        return;
    }
    oynatici->bitti.connect(this, &Zarvenik::_introyu_bitir);
    oynatici->oynat();
}

void Zarvenik::_introyu_bitir()
{
    intro_aktif = false;
    if (motor::Control* katman = intro_katmani.get()) {
        if (auto* video = katman->find_child_as<VideoKontrolu>("INTRO_VIDEO", false))
            video->durdur();
        katman->hide();
        // Queued: this may run inside the skip button's or the video's own handler.
        katman->queue_free();
    }
    intro_katmani.reset();
    _bekleme_muzigini_baslat();
}

void Zarvenik::_savas_dilini_yenile()
{
    if (motor::Button* b = tur_butonu.get())
        b->set_text(Dil::cevir("TURU BİTİR"));
    if (motor::Button* b = ust_slot_butonu.get())
        b->set_text(Dil::cevir("ÜST SLOT"));
    if (motor::Button* b = alt_slot_butonu.get())
        b->set_text(Dil::cevir("ALT SLOT"));
    if (enerji_label || enerji_bar_doluluk)
        _enerji_gorunumunu_guncelle();
    if (ork_kale_label || osmanli_portal_label)
        _kale_canlarini_guncelle();
}

} // namespace oyun
