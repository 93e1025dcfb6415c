// The main menu shell's captions, page titles and navigator-guard box of languages 1 to 11.
#include "content/language_tables.h"

namespace image {

namespace {

using T = ShellText;

// Pairs a text number with the text that belongs there, in ascending order and with gaps: 3 is
// Video and the next entry is 6, Settings. Fifteen of the eighteen texts appear; System, Calibrate
// and Skin have no number here, although the rows of kTexts carry captions for them.
constexpr ShellTextId kOffsets[] = {
    {1, T::Navigation}, {2, T::Music},      {3, T::Video},     {6, T::Settings},
    {8, T::Game},       {9, T::NaviSetting}, {11, T::Assistant}, {14, T::Text},
    {16, T::Back},      {17, T::UsualSetup}, {24, T::Display},  {25, T::MainMenu},
    {29, T::Photo},     {40, T::Tips},      {41, T::GuardMessage},
};

// The same kind of list with a different numbering, so the two cannot be swapped or merged.
// Numbers 1, 2, 3, 6, 25, 40 and 41 mean the same in both, but 8 is Text here and Game in
// kOffsets, 11 is Photo rather than Assistant, and 16 is NaviSetting rather than Back. Seventeen
// texts appear; Back is the one without a number. A new text has to be entered in each list under
// that list's own number.
constexpr ShellTextId kChineseOffsets[] = {
    {1, T::Navigation}, {2, T::Music},        {3, T::Video},      {5, T::Assistant},
    {6, T::Settings},   {8, T::Text},         {9, T::System},     {11, T::Photo},
    {12, T::Game},      {14, T::Display},     {16, T::NaviSetting}, {17, T::Calibrate},
    {24, T::Skin},      {25, T::MainMenu},    {29, T::UsualSetup}, {40, T::Tips},
    {41, T::GuardMessage},
};

using Row = std::u16string_view[kShellTextCount];

// Columns: Navigation, Music, Video, Assistant, Game, Settings, NaviSetting, Photo, Text, Back,
// UsualSetup, Display, MainMenu, Tips, GuardMessage, System, Calibrate, Skin.
constexpr Row kTexts[kLanguageCount] = {
    {},  // English: built into the shell
    {u"Navigation", u"Musik", u"Video", u"Assistent", u"Spiele", u"Einstellungen",
     u"Navi-Einstellung", u"Fotos", u"Texte", u"Zurück", u"Allgemein", u"Anzeige", u"Hauptmenü",
     u"Hinweis",
     u"Die GPS-Karte läuft. Schließen Sie die GPS-Karte, um andere GPS-Funktionen zu nutzen.",
     u"System", u"Kalibrieren", u"Design"},
    {u"Navigation", u"Musique", u"Vidéo", u"Assistant", u"Jeux", u"Réglages", u"Réglages GPS",
     u"Photos", u"Textes", u"Retour", u"Réglages usuels", u"Affichage", u"Menu principal",
     u"Conseil",
     u"La carte GPS est en cours d'exécution. Fermez-la pour utiliser les autres fonctions GPS.",
     u"Système", u"Calibrer", u"Thème"},
    {u"Navegación", u"Música", u"Vídeo", u"Asistente", u"Juegos", u"Ajustes",
     u"Ajustes navegador", u"Fotos", u"Textos", u"Volver", u"Ajustes comunes", u"Pantalla",
     u"Menú principal", u"Aviso",
     u"El mapa GPS está en ejecución. Ciérrelo para usar las demás funciones GPS.", u"Sistema",
     u"Calibrar", u"Tema"},
    {u"Навигация", u"Музыка", u"Видео", u"Помощник", u"Игры", u"Настройки",
     u"Настр. навигации", u"Фото", u"Тексты", u"Назад", u"Основные", u"Экран", u"Главное меню",
     u"Подсказка",
     u"Запущена GPS-карта. Чтобы использовать другие функции GPS, закройте GPS-карту.",
     u"Система", u"Калибровка", u"Оформление"},
    {u"Navigazione", u"Musica", u"Video", u"Assistente", u"Giochi", u"Impostazioni",
     u"Imp. navigatore", u"Foto", u"Testi", u"Indietro", u"Imp. generali", u"Schermo",
     u"Menu principale", u"Suggerimento",
     u"La mappa GPS è in esecuzione. Chiudila per usare le altre funzioni GPS.", u"Sistema",
     u"Calibra", u"Tema"},
    {u"Navegação", u"Música", u"Vídeo", u"Assistente", u"Jogos", u"Definições",
     u"Def. navegação", u"Fotos", u"Textos", u"Voltar", u"Def. gerais", u"Ecrã",
     u"Menu principal", u"Dica",
     u"O mapa GPS está em execução. Feche-o para utilizar as outras funções GPS.", u"Sistema",
     u"Calibrar", u"Tema"},
    {u"Navigatie", u"Muziek", u"Video", u"Assistent", u"Spellen", u"Instellingen",
     u"Navi-instellingen", u"Foto's", u"Teksten", u"Terug", u"Algemeen", u"Scherm",
     u"Hoofdmenu", u"Tip",
     u"De GPS-kaart is actief. Sluit de GPS-kaart om de andere GPS-functies te gebruiken.",
     u"Systeem", u"Kalibreren", u"Thema"},
    {u"Navigasyon", u"Müzik", u"Video", u"Asistan", u"Oyun", u"Ayarlar", u"Navi ayarları",
     u"Fotoğraf", u"Metin", u"Geri", u"Genel ayarlar", u"Ekran", u"Ana menü", u"İpucu",
     u"GPS haritası çalışıyor. Diğer GPS özelliklerini kullanmak için GPS haritasını kapatın.",
     u"Sistem", u"Kalibrasyon", u"Tema"},
    {u"ナビ", u"音楽", u"ビデオ", u"アシスタント", u"ゲーム", u"設定", u"ナビ設定", u"写真",
     u"テキスト", u"戻る", u"基本設定", u"画面", u"メインメニュー", u"ヒント",
     u"GPSマップが実行中です。他のGPS機能を使うには、GPSマップを閉じてください。",
     u"システム", u"キャリブレーション", u"スキン"},
    {u"導航", u"音樂", u"影片", u"助理", u"遊戲", u"設定", u"導航設定", u"照片", u"文字",
     u"返回", u"常用設定", u"顯示", u"主選單", u"提示",
     u"GPS地圖正在執行，若要使用其他GPS功能，請先關閉GPS地圖。", u"系統", u"校準", u"佈景"},
    {u"导航", u"音乐", u"视频", u"助理", u"游戏", u"设置", u"导航设置", u"照片", u"文本",
     u"返回", u"常用设置", u"显示", u"主界面", u"提示",
     u"GPS地图正在运行，如需使用其他GPS功能，请先关闭GPS地图。", u"系统", u"校准", u"皮肤"},
};

}  // namespace

// The spans carry their own lengths, 15 and 17 entries, so a reader should take the size from the
// span and not assume that both lists are equally long.
const std::span<const ShellTextId> kShellOffsets(kOffsets);
// Like kShellOffsets, this only refers to the array above, which has static storage, so copies of
// the span stay valid for the whole run.
const std::span<const ShellTextId> kChineseShellOffsets(kChineseOffsets);

// The language is used directly as the row index and is not checked, so the caller must keep it
// from 0 to kLanguageCount - 1. Row 0 is English and yields a full-length span of empty views,
// which a caller has to treat as no text of its own. The columns follow the order listed above
// kTexts: ShellTexts(1)[9] is the German "Zurück". The result refers to static data and needs no
// copy.
std::span<const std::u16string_view, kShellTextCount> ShellTexts(int language) {
  return std::span<const std::u16string_view, kShellTextCount>(kTexts[language]);
}

}  // namespace image
