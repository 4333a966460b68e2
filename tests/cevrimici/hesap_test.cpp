// The profile screen's account column and the rename dialog: normalisation, every status, a pending rename.
#include "cevrimici_ortami.hpp"

namespace cevrimici_test {
namespace {

// The fixture's helpers fetch the dialog and its field anew on each call, because one test may
// close the dialog and open it again, and a pointer kept from before would belong to the old one.
class Hesap : public CevrimiciTesti
{
protected:
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        baslat();
        bagli_misafir();
        // Opened last, since the screen shows the name and account of the guest connected just
        // above.
        sahne_->_profil_ekrani_ac();
    }
    // Null while no dialog is open. After CANCEL the tests process a frame before they expect
    // null.
    motor::ConfirmationDialog* dialog() { return sahne_->oyuncu_adi_penceresi.get(); }
    motor::LineEdit* girdi()
    {
        return motor::find_control_as<motor::LineEdit>(dialog(), "OYUNCU_ADI_GIRDISI");
    }
    std::string durum() { return motor::label_text(dialog(), "OYUNCU_ADI_MESAJI"); }
    // Replaces the whole text, presses OK and lets the exchange settle, so callers can check the
    // outcome at once. A failed assertion here leaves only this helper, not the calling test.
    void yaz_ve_kaydet(const std::string& ad)
    {
        girdi()->set_text(ad);
        ASSERT_TRUE(motor::press_button(dialog(), "OK"));
        sakinles();
    }
    // Reads the names from the server's request log in the order sent. The log also keeps earlier
    // sends, so a test that has already renamed must compare counts.
    std::vector<std::string> gonderilen_adlar()
    {
        std::vector<std::string> adlar;
        for (const auto& i : sunucu_.gunluk()) {
            const json g = i.json();
            // The path is tested first: value() throws on anything but a JSON object, and other
            // requests need not carry one.
            if (i.yol == "/v2/worlds/dunya-1/game/command" && g.value("action", "") == "rename")
                adlar.push_back(g["args"][0]);
        }
        return adlar;
    }
};

TEST_F(Hesap, TheProfileScreenShowsTheNameTheAccountAndItsLinks)
{
    ASSERT_EQ(katman_adi(), "PROFIL_KATMANI");
    const std::string ad = karakter().ad;
    EXPECT_EQ(motor::label_text(katman(), "OYUNCU_ADI"), "OYUNCU ADI: " + ad);
    EXPECT_EQ(motor::label_text(katman(), "HESAP_SATIRI"), "Misafir hesap · Google’a bağlanmadı");
    ASSERT_TRUE(bas("GIZLILIK_BUTONU"));
    ASSERT_TRUE(bas("HESAP_SILME_BUTONU"));
    EXPECT_EQ(acici_.acilanlar,
              (std::vector<std::string>{"https://deneme.invalid/gizlilik", "https://deneme.invalid/silme"}));
    ASSERT_TRUE(bas("HESAP_BUTONU"));
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    EXPECT_FALSE(sahne_->oturum_acik);

    // A long name is cut with an ellipsis; the whole of it shows when the pointer rests on the label.
    baglanti()->durum.set("player_name", std::string(60, 'W'));
    // The account button cleared this flag; it is set again by hand to return to the profile
    // without a new sign-in.
    sahne_->oturum_acik = true;
    sahne_->_profil_ekrani_ac();
    const std::string kesik = motor::label_text(katman(), "OYUNCU_ADI");
    EXPECT_TRUE(kesik.ends_with("…"));
    // Sizes are in bytes. The prefix has 12, so the limit is 72; the ellipsis alone takes 3 in
    // UTF-8, so at most 56 of the 60 letters may remain.
    EXPECT_LT(kesik.size(), std::string("OYUNCU ADI: ").size() + 60);
    EXPECT_EQ(motor::label_text(katman(), "IPUCU_YAZISI"), std::string(60, 'W'));
}

TEST_F(Hesap, ANameIsSentWithSingleBlanksAndTheSameNameOnlyCloses)
{
    ASSERT_TRUE(bas("OYUNCU_ADI_DEGISTIR"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title(), "OYUNCU ADINI DEĞİŞTİR");
    EXPECT_EQ(girdi()->text(), karakter().ad);
    EXPECT_TRUE(girdi()->has_selection());
    EXPECT_EQ(girdi()->max_length(), 120);

    // Unchanged: the dialog closes and nothing is sent.
    yaz_ve_kaydet("  " + karakter().ad + " ");
    // The blanks around the name were dropped before it was compared with the current one.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(gonderilen_adlar().empty());

    ASSERT_TRUE(bas("OYUNCU_ADI_DEGISTIR"));
    yaz_ve_kaydet("   Demir    Yumruk \t ");
    // Three leading blanks and the trailing blank, tab, blank are gone, and the four in the middle
    // became one.
    EXPECT_EQ(gonderilen_adlar(), std::vector<std::string>{"Demir Yumruk"});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(karakter().ad, "Demir Yumruk");
    EXPECT_EQ(motor::label_text(katman(), "OYUNCU_ADI"), "OYUNCU ADI: Demir Yumruk");
    // A draft left here would fill the field at the next opening in place of the current name.
    EXPECT_TRUE(sahne_->oyuncu_adi_taslagi.empty());
    EXPECT_FALSE(sahne_->komut_isleniyor);
}

TEST_F(Hesap, RenameStatusesByCode)
{
    struct Satir
    {
        Cevap cevap;
        const char* durum;
        // True when the reply leaves open whether the rename was applied. The name is then locked,
        // so that a retry repeats the same command.
        bool bekliyor;
    };
    const std::vector<Satir> tablo = {
        {Cevap::hata(400, "invalid_player_name"),
         "Oyuncu adı 3–20 karakter olmalı; harf, rakam, boşluk, _ veya - kullan.", false},
        {Cevap::hata(409, "player_name_taken"),
         "Bu dünyada bu adı başka bir oyuncu kullanıyor. Farklı bir ad seç.", false},
        {Cevap::hata(409, "duel_battle_active"),
         "Oyuncu adını değiştirmek için önce devam eden savaşı bitir.", false},
        {Cevap::hata(409, "duel_invitation_pending"),
         "Önce VS davetinin sonuçlanmasını bekle veya daveti iptal et.", false},
        {Cevap::ham(502, "kapı"), "Bağlantı tamamlanamadı. Yeni adın korunuyor; aynı işlemi tekrar dene.",
         true},
    };
    // One dialog serves all rows, so the pending row has to stay last: it locks the field for
    // whatever follows.
    ASSERT_TRUE(bas("OYUNCU_ADI_DEGISTIR"));
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.durum);
        // Queued before OK is pressed, so that it answers this row's command.
        sunucu_.sirala("POST", "/v2/worlds/dunya-1/game/command", s.cevap);
        yaz_ve_kaydet("Yeni Ad");
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(durum(), s.durum);
        EXPECT_EQ(girdi()->is_editable(), !s.bekliyor);
        EXPECT_EQ(dialog()->ok_text(), s.bekliyor ? "AYNI İŞLEMİ TEKRAR DENE" : "KAYDET");
        EXPECT_FALSE(dialog()->ok_button()->is_disabled());
        EXPECT_EQ(sahne_->oyuncu_adi_taslagi, "Yeni Ad");
    }
    // The lost reply left the rename pending: the dialog opens again locked on it, and the retry delivers it.
    ASSERT_TRUE(motor::press_button(dialog(), "CANCEL"));
    agac_.process_frame(0.0);
    sahne_->_oyuncu_adi_penceresini_ac();
    EXPECT_FALSE(girdi()->is_editable());
    EXPECT_EQ(girdi()->text(), "Yeni Ad");
    EXPECT_EQ(durum(), "Önceki ad değişikliği henüz doğrulanmadı. Aynı işlemi tekrar deneyebilirsin.");
    ASSERT_TRUE(motor::press_button(dialog(), "OK"));
    sakinles();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(karakter().ad, "Yeni Ad");
    EXPECT_TRUE(baglanti()->bekleyen.empty());

    // An empty name never leaves the device.
    sahne_->_oyuncu_adi_penceresini_ac();
    const std::size_t once = gonderilen_adlar().size();
    // Blanks alone normalise to an empty name, which is refused locally with a shorter text than
    // the server's invalid_player_name gets.
    yaz_ve_kaydet("    ");
    EXPECT_EQ(durum(), "Oyuncu adı 3–20 karakter olmalı.");
    EXPECT_EQ(gonderilen_adlar().size(), once);
}

TEST_F(Hesap, CancelKeepsTheTypedNameAndAnotherPendingCommandShowsTheErrorDialog)
{
    ASSERT_TRUE(bas("OYUNCU_ADI_DEGISTIR"));
    girdi()->set_text("Taslak Ad");
    ASSERT_TRUE(motor::press_button(dialog(), "CANCEL"));
    agac_.process_frame(0.0);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(bas("OYUNCU_ADI_DEGISTIR"));
    // The draft was never sent, yet it takes precedence over the current name on reopening.
    EXPECT_EQ(girdi()->text(), "Taslak Ad");
    ASSERT_TRUE(motor::press_button(dialog(), "CANCEL"));
    agac_.process_frame(0.0);

    struct Satir
    {
        const char* dunya;
        const char* metin;
    };
    // The rows differ only in the world of the pending command: the connected one gives the
    // general text, another one the text about returning there first.
    for (const Satir& s :
         {Satir{"dunya-1", "İşlem tamamlanamadı (pending_command). Kayıtlı son durum korunuyor."},
          Satir{"dunya-2", "Başka bir dünyada tamamlanmayı bekleyen işlemin var. Önce o dünyaya "
                           "dönüp işlemi tamamlayacağız. Kayıtlı durumun korunuyor."}}) {
        // Placed straight into the connection. Its action is not a rename, so the error dialog
        // appears instead of the locked rename dialog.
        baglanti()->bekleyen =
            Dictionary{{"world", s.dunya}, {"action", "technology"}, {"args", Array{"can"}}};
        sahne_->_oyuncu_adi_penceresini_ac();
        EXPECT_EQ(dialog(), nullptr);
        ASSERT_NE(pencere("SUNUCU_HATA_PENCERESI"), nullptr);
        EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI")->text(), s.metin);
    }
    baglanti()->bekleyen = Dictionary();
}

} // namespace
} // namespace cevrimici_test
