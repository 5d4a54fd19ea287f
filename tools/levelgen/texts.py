#!/usr/bin/env python3
"""Writes content/localized/<lang>/text.xml for the six languages from the
table below, so that every language carries the same ids.

    python3 tools/levelgen/texts.py

A backslash-n in a text is the game's line break; the help texts put a blank
after it, which the centred help panel keeps. Texts holding "&", an
apostrophe or a placeholder are written in CDATA.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGS = ["en", "de", "fr", "ru", "es", "uk"]

LIBS = {
    "en": ("Open-source software", "Font", "licence"),
    "de": ("Freie Software", "Schrift", "Lizenz"),
    "fr": ("Logiciels libres", "Police", "licence"),
    "ru": ("Свободное ПО", "Шрифт", "лицензия"),
    "es": ("Software libre", "Fuente", "licencia"),
    "uk": ("Вільне ПЗ", "Шрифт", "ліцензія"),
}
ROLES = {
    "en": ("a game by Velquist", "made with care by the Gnawbright team",
           ["Game design", "Level design", "Programming", "Art", "Sound and music", "Translations", "Testing"],
           "The Gnawbright team", "Thank you for playing!"),
    "de": ("ein Spiel von Velquist", "mit Liebe gemacht vom Gnawbright-Team",
           ["Spieldesign", "Leveldesign", "Programmierung", "Grafik", "Sound und Musik", "Übersetzungen", "Tests"],
           "Das Gnawbright-Team", "Danke fürs Spielen!"),
    "fr": ("un jeu de Velquist", "fait avec soin par l'équipe Gnawbright",
           ["Conception du jeu", "Conception des niveaux", "Programmation", "Graphismes", "Son et musique",
            "Traductions", "Tests"],
           "L'équipe Gnawbright", "Merci d'avoir joué !"),
    "ru": ("игра от Velquist", "сделана с любовью командой Gnawbright",
           ["Геймдизайн", "Дизайн уровней", "Программирование", "Графика", "Звук и музыка", "Переводы",
            "Тестирование"],
           "Команда Gnawbright", "Спасибо за игру!"),
    "es": ("un juego de Velquist", "hecho con cariño por el equipo de Gnawbright",
           ["Diseño del juego", "Diseño de niveles", "Programación", "Arte", "Sonido y música", "Traducciones",
            "Pruebas"],
           "El equipo de Gnawbright", "¡Gracias por jugar!"),
    "uk": ("гра від Velquist", "зроблена з любов'ю командою Gnawbright",
           ["Геймдизайн", "Дизайн рівнів", "Програмування", "Графіка", "Звук і музика", "Переклади",
            "Тестування"],
           "Команда Gnawbright", "Дякуємо за гру!"),
}
# (library, licence) as each project states it.
SOFTWARE = [("SDL2", "zlib"), ("SDL2_mixer", "zlib"), ("SDL2_image", "zlib"), ("cairo", "LGPL 2.1 / MPL 1.1"),
            ("Pango", "LGPL 2.0+"), ("librsvg", "LGPL 2.1+"), ("pugixml", "MIT"), ("zlib", "zlib")]
FONT = ("DejaVu Sans", "Bitstream Vera / DejaVu")


def credits(lang):
    line1, line2, roles, team, thanks = ROLES[lang]
    libs, font, lic = LIBS[lang]
    out = ["", "", "\t", "Gnawbright", line1, line2, ""]
    for role in roles:
        out += [role, team, ""]
    out.append(libs)
    out += [f"{name} ({lic}: {licence})" for name, licence in SOFTWARE]
    out += ["", font, f"{FONT[0]} ({lic}: {FONT[1]})", "", "", thanks, "", ""]
    return "\n".join(out)


# The end-of-game post and tweet say the same.
END_GAME = [
    "I completed the game Gnawbright and gained [numStars] stars!",
    "Ich habe Gnawbright durchgespielt und [numStars] Sterne gesammelt!",
    "J'ai terminé Gnawbright et gagné [numStars] étoiles !",
    "Я прошёл Gnawbright и собрал звёзд: [numStars]!",
    "¡He terminado Gnawbright y he conseguido [numStars] estrellas!",
    "Я пройшов Gnawbright і зібрав зірок: [numStars]!"]

# id -> texts in the order of LANGS.
T = {
    "strGameName": ["Gnawbright"] * 6,
    "strPlay": ["Play", "Spielen", "Jouer", "Играть", "Jugar", "Грати"],
    "strOptions": ["Options", "Optionen", "Options", "Настройки", "Opciones", "Опції"],
    "strMoreGames": ["More games", "Mehr Spiele", "Plus de jeux", "Ещё игры", "Más juegos", "Ще ігри"],
    "strLanguage": ["Language", "Sprache", "Langue", "Язык", "Idioma", "Мова"],
    "strCredits": ["Credits", "Credits", "Crédits", "Авторы", "Créditos", "Автори"],
    "strGameProgress": ["Reset progress", "Neustart", "Réinitialiser", "Сбросить", "Reiniciar", "Скинути"],
    "strGameProgressWarning": [
        "All stars and levels will be lost.\nReset your progress?",
        "Alle Sterne und Level gehen verloren.\nFortschritt zurücksetzen?",
        "Toutes les étoiles seront perdues.\nEffacer la progression ?",
        "Все звёзды и уровни пропадут.\nСбросить прогресс?",
        "Perderás todas las estrellas.\n¿Reiniciar el progreso?",
        "Усі зірки та рівні зникнуть.\nСкинути прогрес?"],
    "strResetProgressConfirm": [
        "To be sure, press the middle button,\nthen the right one\nand then the left one.",
        "Zur Sicherheit: Drücke erst die mittlere,\ndann die rechte\nund zuletzt die linke Taste.",
        "Pour confirmer, touchez le bouton du milieu,\npuis celui de droite,\npuis celui de gauche.",
        "Для подтверждения нажмите среднюю кнопку,\nзатем правую,\nа потом левую.",
        "Para confirmar, pulsa el botón del centro,\nluego el de la derecha\ny después el de la izquierda.",
        "Для підтвердження натисніть середню кнопку,\nпотім праву,\nа тоді ліву."],
    "strExitApplicationConfirm": ["Do you want to quit?", "Spiel beenden?", "Voulez-vous quitter ?",
                                  "Выйти из игры?", "¿Quieres salir?", "Вийти з гри?"],
    "strCloseApp": [
        "If you hold the button back,\nthe game will be closed",
        "Hältst du die Zurück-Taste gedrückt,\nwird das Spiel beendet",
        "Si vous maintenez le bouton retour,\nle jeu se fermera",
        "Если удерживать кнопку «Назад»,\nигра закроется",
        "Si mantienes pulsado el botón atrás,\nel juego se cerrará",
        "Якщо утримувати кнопку «Назад»,\nгра закриється"],
    "strAchivmentConfirm": [
        "Win every level of this pack\nwith at least one star",
        "Schaffe jedes Level dieses Pakets\nmit mindestens einem Stern",
        "Gagnez chaque niveau du pack\navec au moins une étoile",
        "Пройдите все уровни набора\nхотя бы на одну звезду",
        "Supera todos los niveles del paquete\ncon al menos una estrella",
        "Пройдіть усі рівні набору\nхоча б на одну зірку"],
    "strNamePack1": ["Kitchen", "Küche", "Cuisine", "Кухня", "Cocina", "Кухня"],
    "strNamePack2": ["Cellar", "Keller", "Cave", "Погреб", "Bodega", "Льох"],
    "strNamePack3": ["Garden", "Garten", "Jardin", "Сад", "Jardín", "Сад"],
    "strNamePack4": ["Market", "Markt", "Marché", "Рынок", "Mercado", "Ринок"],
    "strNamePack5": ["Festival", "Festmahl", "Festin", "Пир", "Banquete", "Бенкет"],
    "strComics": ["Story", "Geschichte", "Histoire", "История", "Historia", "Історія"],
    "strNewLevels": [
        "New levels are on their way!\nCome back soon.",
        "Neue Level sind unterwegs!\nSchau bald wieder vorbei.",
        "De nouveaux niveaux arrivent !\nRevenez bientôt.",
        "Новые уровни уже в пути!\nЗаходите скоро.",
        "¡Vienen niveles nuevos!\nVuelve pronto.",
        "Нові рівні вже в дорозі!\nЗавітайте незабаром."],
    "strTotal": ["Total", "Gesamt", "Total", "Всего", "Total", "Усього"],
    "strLevel": ["Level", "Level", "Niveau", "Уровень", "Nivel", "Рівень"],
    "strLevels": ["Levels", "Level", "Niveaux", "Уровни", "Niveles", "Рівні"],
    "strMoves": ["moves", "Züge", "coups", "ходы", "jugadas", "ходи"],
    "strLoading": ["Loading...", "Lädt...", "Chargement...", "Загрузка...", "Cargando...", "Завантаження..."],
    "strSolution": ["Solution", "Lösung", "Solution", "Решение", "Solución", "Рішення"],
    "strUseSolution": ["Watch Solution", "Lösung ansehen", "Voir la solution", "Смотреть решение",
                       "Ver la solución", "Дивитися рішення"],
    "strYouHaveSolution": [
        "You have [numSolutions] Solutions",
        "Du hast noch [numSolutions] Lösungen",
        "Il vous reste [numSolutions] solutions",
        "Осталось решений: [numSolutions]",
        "Te quedan [numSolutions] soluciones",
        "Залишилося рішень: [numSolutions]"],
    "strResume": ["Resume", "Weiter", "Reprendre", "Продолжить", "Continuar", "Продовжити"],
    "strSkipLevel": ["Skip level", "Überspringen", "Passer", "Пропустить", "Saltar nivel", "Пропустити"],
    "strMainMenu": ["Main menu", "Hauptmenü", "Menu", "Меню", "Menú", "Меню"],
    "strNext": ["Next", "Weiter", "Suivant", "Далее", "Siguiente", "Далі"],
    "strReplay": ["Replay", "Nochmal", "Rejouer", "Заново", "Repetir", "Знову"],
    "strSkip": ["Skip", "Überspringen", "Passer", "Пропустить", "Saltar", "Пропустити"],
    "strCompleteStars1": ["Well done!", "Gut gemacht!", "Bien joué !", "Молодец!", "¡Bien hecho!", "Молодець!"],
    "strCompleteStars2": ["Super!", "Super!", "Super !", "Отлично!", "¡Genial!", "Чудово!"],
    "strCompleteStars3": ["Excellent!", "Ausgezeichnet!", "Excellent !", "Великолепно!", "¡Excelente!",
                          "Бездоганно!"],
    "strRecord": ["New high score!", "Neuer Rekord!", "Nouveau record !", "Новый рекорд!", "¡Nuevo récord!",
                  "Новий рекорд!"],
    "strRecordCool": ["The best score!", "Bestes Ergebnis!", "Meilleur score !", "Лучший результат!",
                      "¡La mejor marca!", "Найкращий результат!"],
    "strlevelHelp1": [
        "Guide the mouse\\n with the cat's treat\\n to the fridge door.",
        "Führe die Maus\\n mit dem Leckerbissen der Katze\\n zur Kühlschranktür.",
        "Guidez la souris\\n qui porte la friandise du chat\\n jusqu'à la porte du frigo.",
        "Приведите мышку\\n с угощением для кота\\n к дверце холодильника.",
        "Lleva al ratón\\n con el premio del gato\\n hasta la puerta de la nevera.",
        "Приведіть мишку\\n з ласощами для кота\\n до дверцят холодильника."],
    "strlevelHelp2": [
        "Only the mouse with the cat's treat\\n may go out. Move the others\\n out of its way.",
        "Nur die Maus mit dem Leckerbissen\\n darf hinaus. Schiebe die anderen\\n aus dem Weg.",
        "Seule la souris à la friandise\\n peut sortir. Écartez les autres\\n de son chemin.",
        "Выйти может только мышка\\n с угощением. Уберите других\\n с её пути.",
        "Solo el ratón con el premio\\n puede salir. Aparta a los demás\\n de su camino.",
        "Вийти може лише мишка\\n з ласощами. Приберіть інших\\n з її шляху."],
    "strlevelHelp3": [
        "Walk into a bag to push it.\\n It will not move into a wall,\\n a pot or anything else.",
        "Lauf gegen einen Sack, um ihn zu schieben.\\n Gegen Wände, Töpfe und alles andere\\n bewegt er sich nicht.",
        "Avancez contre un sac pour le pousser.\\n Il ne passe ni dans un mur,\\n ni sur une marmite.",
        "Толкайте мешок, шагая в него.\\n В стену, кастрюлю или другой\\n предмет он не сдвинется.",
        "Camina hacia un saco para empujarlo.\\n No pasará a través de paredes,\\n ollas ni nada más.",
        "Штовхайте мішок, ступаючи в нього.\\n У стіну, каструлю чи інший\\n предмет він не зрушить."],
    "strlevelHelp4": [
        "Cheese makes a mouse's chain\\n one piece longer.",
        "Käse macht die Kette einer Maus\\n um ein Stück länger.",
        "Le fromage allonge la chaîne\\n d'une souris d'un morceau.",
        "Сыр удлиняет цепочку мышки\\n на одно звено.",
        "El queso alarga la cadena\\n del ratón en una pieza.",
        "Сир подовжує ланцюжок мишки\\n на одну ланку."],
    "strlevelHelp5": [
        "A mouse may pass a jar if only\\n it carries the same food. ",
        "Durch ein Glas darf nur die Maus,\\n die dieselbe Speise trägt. ",
        "Une souris ne passe un bocal\\n que si elle porte le même aliment. ",
        "Через банку пройдёт только мышка\\n с тем же угощением. ",
        "Un ratón solo cruza un tarro\\n si lleva la misma comida. ",
        "Крізь банку пройде лише мишка\\n з тими самими ласощами. "],
    "strlevelHelp6": [
        "No mouse can move.\\n Undo a move or start again.",
        "Keine Maus kann sich bewegen.\\n Nimm einen Zug zurück oder fang neu an.",
        "Plus aucune souris ne peut bouger.\\n Annulez un coup ou recommencez.",
        "Ни одна мышка не может двигаться.\\n Отмените ход или начните заново.",
        "Ningún ratón puede moverse.\\n Deshaz una jugada o empieza de nuevo.",
        "Жодна мишка не може рухатися.\\n Скасуйте хід або почніть знову."],
    "strFacebookSubject": [
        "Check out [gameName] on the [namePlatform]",
        "Probier [gameName] auf [namePlatform] aus",
        "Découvrez [gameName] sur [namePlatform]",
        "Попробуйте [gameName] на [namePlatform]",
        "Prueba [gameName] en [namePlatform]",
        "Спробуйте [gameName] на [namePlatform]"],
    "strFacebookBody": [
        "Hey! I've just played [gameName] and thought you should check it out. It's a fantastic game from Velquist!",
        "Hey! Ich habe gerade [gameName] gespielt und finde, du solltest es dir ansehen. Ein tolles Spiel von Velquist!",
        "Salut ! Je viens de jouer à [gameName] et je pense que ça va te plaire. Un super jeu de Velquist !",
        "Привет! Я только что поиграл в [gameName] и советую тебе тоже попробовать. Отличная игра от Velquist!",
        "¡Hola! Acabo de jugar a [gameName] y creo que te va a gustar. ¡Es un juego fantástico de Velquist!",
        "Привіт! Я щойно зіграв у [gameName] і раджу тобі теж спробувати. Чудова гра від Velquist!"],
    "strTwitterBody": [
        "Hey! I've just played [gameName] and thought you should check it out. [strGameURLAppStore]",
        "Hey! Ich habe gerade [gameName] gespielt. Probier es auch aus! [strGameURLAppStore]",
        "Salut ! Je viens de jouer à [gameName], essaie-le toi aussi ! [strGameURLAppStore]",
        "Привет! Я только что поиграл в [gameName]. Попробуй и ты! [strGameURLAppStore]",
        "¡Hola! Acabo de jugar a [gameName]. ¡Pruébalo tú también! [strGameURLAppStore]",
        "Привіт! Я щойно зіграв у [gameName]. Спробуй і ти! [strGameURLAppStore]"],
    "strFacebookBodyEndLevel": [
        "I gained [numStars] stars on the level [numLevel] of the [numPack] pack in Gnawbright.",
        "Ich habe in Gnawbright [numStars] Sterne in Level [numLevel] von Paket [numPack] geholt.",
        "J'ai gagné [numStars] étoiles au niveau [numLevel] du pack [numPack] dans Gnawbright.",
        "Я получил звёзд: [numStars] на уровне [numLevel] набора [numPack] в Gnawbright.",
        "He conseguido [numStars] estrellas en el nivel [numLevel] del paquete [numPack] de Gnawbright.",
        "Я здобув зірок: [numStars] на рівні [numLevel] набору [numPack] у Gnawbright."],
    "strTwitterBodyEndLevel": [
        "I gained [numStars] stars on the level [numLevel] of the [numPack] pack in Gnawbright. [strGameURLAppStore]",
        "Ich habe in Gnawbright [numStars] Sterne in Level [numLevel] von Paket [numPack] geholt. "
        "[strGameURLAppStore]",
        "J'ai gagné [numStars] étoiles au niveau [numLevel] du pack [numPack] dans Gnawbright. [strGameURLAppStore]",
        "Я получил звёзд: [numStars] на уровне [numLevel] набора [numPack] в Gnawbright. [strGameURLAppStore]",
        "He conseguido [numStars] estrellas en el nivel [numLevel] del paquete [numPack] de Gnawbright. "
        "[strGameURLAppStore]",
        "Я здобув зірок: [numStars] на рівні [numLevel] набору [numPack] у Gnawbright. [strGameURLAppStore]"],
    "strFacebookBodyEndGame": END_GAME,
    "strTwitterBodyEndGame": END_GAME,
    "strTextFaceBook": [
        "Free Install&Get it free at&iTunes AppStore",
        "Gratis installieren&Kostenlos erhältlich im&iTunes AppStore",
        "Installation gratuite&Gratuit sur&iTunes AppStore",
        "Бесплатно&Скачайте бесплатно в&iTunes AppStore",
        "Instalación gratis&Consíguelo gratis en&iTunes AppStore",
        "Безкоштовно&Завантажте безкоштовно в&iTunes AppStore"],
    "strGameURLAppStore": ["https://gnawbright.example/get"] * 6,
    "strCreditsText": [credits(lang) for lang in LANGS],
}


def needs_cdata(text):
    return any(ch in text for ch in "&'<>[")


def write():
    for i, lang in enumerate(LANGS):
        lines = ['<?xml version="1.0" encoding="utf-8"?>',
                 "<!-- Texts of the game in one language, by text id; \\n is a line break. Made by",
                 "     tools/levelgen/texts.py, which holds every language side by side. -->", "<root>"]
        for tid, texts in T.items():
            assert len(texts) == len(LANGS), tid
            text = texts[i]
            if tid != "strCreditsText":
                text = text.replace("\n", "\\n")  # short texts use the escape, the credits real lines
            body = f"<![CDATA[{text}]]>" if needs_cdata(text) else text
            lines.append(f'  <text id="{tid}">{body}</text>')
        lines += ["</root>", ""]
        path = os.path.join(ROOT, "content", "localized", lang, "text.xml")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines))


if __name__ == "__main__":
    write()
