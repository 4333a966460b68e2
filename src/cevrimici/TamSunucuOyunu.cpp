// The online scene's start-up, its local rules switched off, the forwarders that send commands, the
// background poll and the places other online screens fill.
#include "cevrimici/TamSunucuOyunu.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>

namespace oyun {

namespace {

// Both keys live on the scene tree, not on a scene, so a value written by one scene can be read by
// the next one.
constexpr const char* INTROYU_ATLA = "introyu_atla";
constexpr const char* SUNUCU_MENU = "sunucu_menu";

// The fields this class declares: all of the local group.
constexpr std::array<std::string_view, 43> CEVRIMICI_ALANLAR = {
    "ayarlar",
    "cloud",
    "istemci",
    "dunya",
    "oturum_acik",
    "giris_isleniyor",
    "komut_isleniyor",
    "hata_penceresi",
    "sunucu_yenileme",
    "arka_plan_sorgusu",
    "oyuncu_liste_irki",
    "oyuncu_liste_online",
    "oyuncu_liste_sayfa",
    "arena_liste_grubu",
    "arena_liste_sayfa",
    "sunucu_savas_aktif",
    "gorsel_kuruluyor",
    "kuyruk_isleniyor",
    "ag_gorseli_yukleniyor",
    "sunucu_birimleri",
    "tur_kuyrugu",
    "ag_hazirlik",
    "ag_hazirlik_baslangic_ms",
    "ag_hazirlik_birimleri",
    "ag_sonraki_gorsel_butce",
    "son_grup_turu",
    "duel_sure_yazisi",
    "duel_saat_baslangici",
    "duel_saat_saniye",
    "savas_gorunumu_no",
    "giris_dunya",
    "giris_kod",
    "giris_buton",
    "giris_mesaj",
    "google_giris_buton",
    "google_bagla_buton",
    "google_akis_no",
    "google_giris_zorunlu",
    "google_girisi_istendi",
    "profil_ad_yazisi",
    "oyuncu_adi_penceresi",
    "oyuncu_adi_taslagi",
    "oyuncu_adi_kaydediliyor",
};

// The JSON text of a value, for telling whether a slice of the state changed.
std::string iz(const motor::Variant& deger)
{
    // Comparing text avoids walking nested dictionaries; a value counts as changed as soon as any
    // part of it is written differently.
    return motor::json::write(deger);
}

} // namespace

TamSunucuOyunu::TamSunucuOyunu() : ayarlar(program_ayarlari()) {}

TamSunucuOyunu::~TamSunucuOyunu() = default;

// The caller owns the returned scene. Its nodes exist by then, but the start-up in _baslangic,
// which looks for the connection through the tree, has not run here.
std::unique_ptr<TamSunucuOyunu> tam_sunucu_sahnesi_olustur()
{
    auto sahne = std::make_unique<TamSunucuOyunu>();
    ana_sahne_dugumlerini_kur(*sahne);
    return sahne;
}

bool TamSunucuOyunu::_yerel_alan_mi(std::string_view ad) const
{
    // A new field of this class needs its name in the list and the array size raised with it: too
    // many names do not compile, while too few leave empty entries that would match an empty name.
    // Names missing here fall through to the base class's own list.
    return std::find(CEVRIMICI_ALANLAR.begin(), CEVRIMICI_ALANLAR.end(), ad) != CEVRIMICI_ALANLAR.end() ||
           Zarvenik::_yerel_alan_mi(ad);
}

std::string TamSunucuOyunu::_kimlik_turu() const
{
    SunucuIstemcisi* i = istemci.get();
    if (!i)
        return {};
    const motor::Dictionary kimlik = i->kimlik_bilgisi();
    const std::string saglayici = kimlik.get_string("provider");
    // The provider is checked before the device secret, so an identity holding both provider
    // "google" and a secret reads as "google", not "guest". Any other provider counts as a guest
    // when there is a secret and as no identity when there is none.
    if (saglayici == "google" || saglayici == "review")
        return saglayici;
    return kimlik.get_string("device_secret").empty() ? std::string() : std::string("guest");
}

// ---- Start-up ----

void TamSunucuOyunu::_baslangic()
{
    motor::SceneTree* agac = tree();
    if (agac)
        cloud = dynamic_cast<OyunSunucusu*>(agac->root()->find_child(OyunSunucusu::AD, false));
    if (OyunSunucusu* s = cloud.get()) {
        istemci = s->istemci;
        dunya = s->dunya();
    } else {
        // Start-up goes on after this message with cloud and istemci empty; _baslangic_devami then
        // stops at its own check, and _process never polls.
        motor::console_error("Sunucu bağlantısı (OyunSunucusu) bulunamadı; çevrimiçi oyun başlayamaz.");
    }
    _asker_gelisimlerini_hazirla({});

    // This reads istemci, so it has to come after the assignment above; without a client it gives
    // an empty text and hesap_devam stays false.
    const std::string tur = _kimlik_turu();
    const bool hesap_devam = tur == "google" || tur == "review";
    OyunSunucusu* s = cloud.get();
    // Set before the base start-up below, so the mark is already on the tree when that runs.
    // Either a live connection or a stored google or review account is enough.
    if (agac && ((s && s->bagli) || hesap_devam))
        agac->set_meta(INTROYU_ATLA, true);

    Zarvenik::_baslangic();
    if (!kale_duello_modu)
        motor::spawn(this, _baslangic_devami());
}

motor::Task<void> TamSunucuOyunu::_baslangic_devami()
{
    co_await _google_giris_ayarlarini_yukle();
    // Looked up after the wait, not before it, because the weak reference may have emptied in the
    // meantime.
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return;
    if (s->bagli) {
        // Back from another scene: the connection and its state outlived this scene.
        oturum_acik = true;
        // The profile goes into the scene's fields first, since the screens opened below are drawn
        // from them.
        _profil_uygula();
        std::string menu;
        if (motor::SceneTree* agac = tree()) {
            const motor::Variant m = agac->get_meta(SUNUCU_MENU, motor::Variant());
            menu = m.is_string() ? m.as_string() : std::string();
            // The request is used once: left on the tree, it would send the next start of an
            // online scene to the same menu again.
            agac->remove_meta(SUNUCU_MENU);
        }
        // An active battle wins over the requested menu: with menu "boss" and battle status
        // "active", the state's own view is opened instead of the boss screen.
        if (menu == "boss" && s->durum.get_dictionary("battle").get_string("status") != "active")
            _harita_bosslari_ekrani_ac();
        else
            co_await _gorunumu_ac();
        co_return;
    }
    const std::string tur = _kimlik_turu();
    if (tur == "google" || tur == "review") {
        // The world picker is hidden while a stored account signs in by itself, and comes back
        // below if that does not end in an open session with a live connection. Guests and new
        // players skip this and stay on the screen the base start-up left.
        _giris_dunya_secimini_goster(false);
        co_await _sunucuya_baglan();
        if (!oturum_acik || !cloud || !cloud->bagli)
            _giris_dunya_secimini_goster(true);
    }
}

// ---- Local rules switched off ----

void TamSunucuOyunu::_yerel_oyuncu_profilini_yukle()
{
    aktif_oyuncu_irki.clear();
    const OyunSunucusu* s = cloud.get();
    const std::string dil = s ? s->ayarlar.belge.get_string("ui", "language", "Türkçe") : "Türkçe";
    // The default is applied twice on purpose: get_string covers a missing entry, this line covers
    // one stored as an empty text.
    profil_secili_dil = dil.empty() ? std::string("Türkçe") : dil;
}

bool TamSunucuOyunu::_deneme_savas_hakki_kullan(const std::string&, const motor::Array&, const std::string&)
{
    // Nothing is counted or spent here. The answer is yes just while the server battle view runs
    // the base loader, so a local attempt to start a battle outside that time is refused.
    return gorsel_kuruluyor;
}

void TamSunucuOyunu::_deneme_oyuncularini_goster(const std::string& irk, int sayfa)
{
    _oyuncu_listesini_ac(irk, false, sayfa);
}

bool TamSunucuOyunu::_slot_dolu_mu(int slot_satiri, int konum)
{
    // While server units are being placed, each slot reports free, so the local occupancy rule
    // cannot reject a position the server has already decided.
    return !ag_gorseli_yukleniyor && Zarvenik::_slot_dolu_mu(slot_satiri, konum);
}

void TamSunucuOyunu::_bolum_secim_ekrani_olustur()
{
    // Without a session there is no profile to build the menu from, so callers land on the sign-in
    // screen instead.
    if (!oturum_acik) {
        _oyuncu_giris_ekrani_olustur();
        return;
    }
    // Clearing this also lets the background poll run again; _process holds it back during a
    // battle that is neither a group battle nor a duel.
    sunucu_savas_aktif = false;
    for (const char* ad : {"DUELLO_SURESI", "DUELLO_CEKIL", "SUNUCU_RAPOR_PERDESI"}) {
        if (motor::Node* n = find_child(ad, false)) {
            // queue_free removes the node later, so it is renamed first: a lookup by the old name,
            // or a new node given that name in the same frame, must not meet the dying one.
            n->set_name(std::string("ESKI_") + ad);
            n->queue_free();
        }
    }
    if (motor::RichTextLabel* l = sonuc_label.get())
        l->hide();
    if (motor::Button* b = sonuc_devam_butonu.get())
        b->hide();
    Zarvenik::_bolum_secim_ekrani_olustur();
    _davet_dugmesini_guncelle();
}

void TamSunucuOyunu::_savas_raporu_devam_pressed()
{
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    const motor::Dictionary ozellikler = savas.get_dictionary("properties");
    // Either a castle match id or a non-empty aylik_baskin_deneme marks a battle that was started
    // from the map.
    const bool harita = !savas.get_string("castle_match_id").empty() ||
                        !ozellikler.get_dictionary("aylik_baskin_deneme").empty();
    const bool grup_bossu =
        savas.get_bool("group", false) || ozellikler.get_bool("harita_bossu_aktif", false);
    const bool arena = ozellikler.get_bool("arena_antrenmani_aktif", false);
    // The three answers are worked out now and passed by value, because a successful leave_battle
    // brings a new state in which this battle's data may be gone.
    motor::spawn(this, _savastan_ayril(harita, grup_bossu, arena));
}

motor::Task<void> TamSunucuOyunu::_savastan_ayril(bool harita, bool grup_bossu, bool arena)
{
    // Awaited into a name: the compiler mishandles an await inside a condition.
    const bool ayrildi = co_await _komut("leave_battle");
    if (!ayrildi)
        co_return;
    // The first match wins, so a map battle that is also a group battle returns to the map. With
    // none of the three set, the screen _komut opened for the new view stays.
    if (harita)
        _harita_ekranina_gec();
    else if (grup_bossu)
        _harita_bosslari_ekrani_ac();
    else if (arena)
        _arena_ekrani_ac();
}

// ---- Forwarders that send a command ----

void TamSunucuOyunu::_egitim_tamamla(const std::string& egitim)
{
    _komut_baslat("tutorial", motor::Array{egitim});
}

void TamSunucuOyunu::_bolum_secildi(int secilecek_bolum)
{
    _komut_baslat("story", motor::Array{secilecek_bolum});
}

bool TamSunucuOyunu::_bolumu_yukle(int yeni_bolum_no, const std::string& deneme_turu)
{
    // The rebel command needs the commander's race as well, taken from the scene: chapter 4 with
    // "asi" sends that race and 4, while the default "hikaye" sends "story" with just 4.
    if (deneme_turu == "asi")
        _komut_baslat("rebel", motor::Array{aktif_asi_komutan_irki, yeni_bolum_no});
    else
        _komut_baslat("story", motor::Array{yeni_bolum_no});
    // False tells the caller that no chapter was loaded locally; the battle appears when the
    // server's reply is applied.
    return false;
}

void TamSunucuOyunu::_asi_komutan_bolumu_secildi(const std::string& irk, int bolum)
{
    _komut_baslat("rebel", motor::Array{irk, bolum});
}

bool TamSunucuOyunu::_boss_bolumunu_yukle(const std::string& boss_turu)
{
    _komut_baslat("chapter_boss", motor::Array{boss_turu});
    return false;
}

void TamSunucuOyunu::_osmanli_devriyesi_savasini_yukle(int devriye_seviyesi)
{
    _komut_baslat("patrol", motor::Array{devriye_seviyesi});
}

void TamSunucuOyunu::_harita_boss_savasini_yukle(const std::string& boss_turu, int zorluk)
{
    // Choosing a map boss opens a lobby on the server, not a battle; _harita_bossu_secildi sends
    // the same command, so both entry points must change together.
    _komut_baslat("lobby_create", motor::Array{boss_turu, zorluk});
}

void TamSunucuOyunu::_harita_bossu_secildi(const std::string& boss_turu, int zorluk)
{
    _komut_baslat("lobby_create", motor::Array{boss_turu, zorluk});
}

void TamSunucuOyunu::_giris_odulunu_al(int gun)
{
    _komut_baslat("daily", motor::Array{gun});
}

void TamSunucuOyunu::_giris_odulu_komutani_sec(const std::string& asker_turu)
{
    _komut_baslat("commander", motor::Array{asker_turu});
}

void TamSunucuOyunu::_kisisel_teknoloji_gelistir(const std::string& tekno)
{
    _komut_baslat("technology", motor::Array{tekno});
}

void TamSunucuOyunu::_klan_teknoloji_gelistir(const std::string& tekno)
{
    _komut_baslat("clan_technology", motor::Array{tekno});
}

void TamSunucuOyunu::_profil_avatarini_sec(const std::string& asker_turu)
{
    _komut_baslat("avatar", motor::Array{asker_turu});
}

void TamSunucuOyunu::_profil_dilini_sec(const std::string& dil)
{
    _komut_baslat("language", motor::Array{dil});
}

// The army screens call these from their own buttons and rebuild after the answer: the command goes at the
// next idle moment, and the reply's view brings the result.
bool TamSunucuOyunu::_ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar)
{
    _komut_ertele("army_transfer", motor::Array{asker_turu, tumunu_aktar});
    return false;
}

bool TamSunucuOyunu::_ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar)
{
    _komut_ertele("army_transfer_amount", motor::Array{asker_turu, istenen_miktar});
    return false;
}

bool TamSunucuOyunu::_asker_parcalarini_ruha_cevir(const std::string& asker_turu)
{
    _komut_ertele("army_souls", motor::Array{asker_turu});
    return false;
}

bool TamSunucuOyunu::_asker_yildizini_yukselt(const std::string& asker_turu)
{
    _komut_ertele("army_star", motor::Array{asker_turu});
    return false;
}

motor::Dictionary TamSunucuOyunu::_hizli_tamamla(const std::string& tur, const std::string& irk, int adet)
{
    _komut_ertele("sweep", motor::Array{tur, irk, adet});
    // The caller expects a result at once, so it gets a "being processed" text with zero counts,
    // and no reward is shown before the server has answered.
    return motor::Dictionary{{"yazi", "Sunucuda işleniyor…"}, {"adet", 0}, {"miktar", 0}};
}

void TamSunucuOyunu::_arena_lobisini_ac(int grup)
{
    _komut_baslat("arena_start", motor::Array{grup});
}

// ---- Player directory ----

void TamSunucuOyunu::_oyunculari_ac()
{
    _oyuncu_listesini_ac("", false, 0);
}

void TamSunucuOyunu::_oyuncu_listesine_don()
{
    // Reopens the list with the remembered race, online filter and page; the poll uses it too, so
    // a refresh does not throw the player back to page 0.
    _oyuncu_listesini_ac(oyuncu_liste_irki, oyuncu_liste_online, oyuncu_liste_sayfa);
}

// ---- Background poll ----

void TamSunucuOyunu::_process(double delta)
{
    Zarvenik::_process(delta);
    // Placed before the checks below so that the duel clock keeps moving in frames where no poll
    // may start.
    _duel_sure_yazisini_guncelle();
    OyunSunucusu* s = cloud.get();
    if (!oturum_acik || giris_isleniyor || !s || !s->bagli)
        return;
    sunucu_yenileme += delta;
    // Time keeps adding up while something is busy, so a delayed poll is not put off by a whole
    // interval: if a command runs from 1.5 s to 3.4 s, the poll starts in the first free frame
    // after it.
    if (sunucu_yenileme < SORGU_ARALIGI || s->mesgul || komut_isleniyor || kuyruk_isleniyor ||
        arka_plan_sorgusu)
        return;
    // A group battle or a duel on screen moves on by the other players' turns, so it is polled too.
    if (sunucu_savas_aktif && !_sirali_sunucu_savasi_mi())
        return;
    sunucu_yenileme = 0.0;
    // Raised before the task starts, so the next frame cannot launch a second poll beside it.
    arka_plan_sorgusu = true;
    motor::spawn(this, _arka_plan_sorgusu());
}

motor::Task<void> TamSunucuOyunu::_arka_plan_sorgusu()
{
    OyunSunucusu* s = cloud.get();
    const motor::Dictionary once = s->durum;
    const motor::Dictionary once_dunya = once.get_dictionary("world_view");
    // These texts are taken before the reload replaces the state; afterwards there would be
    // nothing left to compare the new one with.
    const std::string klanlar = iz(once.get("player_clans"));
    const std::string profil = iz(once.get("profile"));
    const std::string lobi = iz(once.get("lobby"));
    const std::string oyuncular = iz(once_dunya.get("oyuncular"));
    const std::string arena = iz(motor::Variant(arena_siralama_kayitlari));
    const std::string adaylar = iz(once.get("boss_candidates"));
    const std::string mesajlar = iz(once_dunya.get("mesajlar"));
    // Remembered from before the reload, so a group battle or duel that ended in the meantime
    // still goes through the battle view once more instead of being dropped unseen.
    const bool grup_savasi = sunucu_savas_aktif && _sirali_sunucu_savasi_mi();

    const bool tamam = co_await s->yukle();
    s = cloud.get();
    if (!tamam || !s) {
        // Each way out of this task has to lower the flag, or _process would never start another
        // poll.
        arka_plan_sorgusu = false;
        co_return;
    }
    // Runs before the comparisons, because redrawn screens read the scene's fields and the arena
    // check compares such a field, arena_siralama_kayitlari, rather than the state.
    _profil_uygula();
    _duel_davetini_guncelle();

    const motor::Dictionary d = s->durum;
    const motor::Dictionary dunya_gorunumu = d.get_dictionary("world_view");
    const std::string gorunum = d.get_string("view");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    const std::string acik = katman ? katman->name() : std::string();
    // The order of the branches matters: the duel waiting room and running battles come before the
    // checks by open layer, so they take over whichever menu is showing. The layer name is empty
    // when no menu layer exists.
    if (gorunum == "duel_wait" && acik != "CANLI_DUELLO_BEKLEME") {
        _duel_bekleme_ekrani();
    } else if (grup_savasi) {
        // The poll flag stays up during this wait, so no further state is fetched by the poll
        // until the display has finished.
        co_await _savas_goruntusu_yukle();
    } else if (gorunum == "battle" && d.get_dictionary("battle").get_bool("duel", false)) {
        co_await _savas_goruntusu_yukle();
    } else if (acik == "CANLI_DUELLO_BEKLEME") {
        // Leaving the waiting room is left to the view routing, which covers a cancelled duel as
        // well as one that moved on to another view.
        if (gorunum != "duel_wait")
            co_await _gorunumu_ac();
    } else if (acik == "SUNUCU_LOBISI") {
        // A started battle replaces the lobby; otherwise it is redrawn just when its own data or
        // the invitable players changed. The branches below follow the same rule, since rebuilding
        // an unchanged screen at each poll would disturb whoever is using it.
        if (gorunum == "battle")
            co_await _savas_goruntusu_yukle();
        else if (iz(d.get("lobby")) != lobi || iz(d.get("boss_candidates")) != adaylar)
            _lobi_ekrani_ac();
    } else if (acik == "OYUNCU_KLANLARI" || acik == "KLAN_KATMANI") {
        if (iz(d.get("player_clans")) != klanlar) {
            if (acik == "OYUNCU_KLANLARI")
                _oyuncu_klanlarini_ac();
            else
                _klan_ekrani_ac();
        }
    } else if (acik == "ANA_SECIM_KATMANI") {
        if (iz(d.get("profile")) != profil)
            _bolum_secim_ekrani_olustur();
        // Called even when the profile is unchanged, because an invitation can arrive without
        // touching the profile.
        _davet_dugmesini_guncelle();
    } else if (acik == "OYUNCU_LISTESI") {
        if (iz(dunya_gorunumu.get("oyuncular")) != oyuncular)
            _oyuncu_listesine_don();
    } else if (acik == "ARENA_SIRALAMA") {
        if (iz(motor::Variant(arena_siralama_kayitlari)) != arena)
            _arena_siralama_listesi_ac(arena_liste_grubu, arena_liste_sayfa);
    } else if (acik == "MESAJLASMA_KATMANI") {
        // The open channel is passed along so that a new message does not switch the player to
        // another one.
        if (iz(dunya_gorunumu.get("mesajlar")) != mesajlar)
            _mesajlasma_ekrani_ac(aktif_mesaj_kanali);
    }
    arka_plan_sorgusu = false;
}

// ---- Places other online screens fill ----


} // namespace oyun
