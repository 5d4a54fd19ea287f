#!/usr/bin/env python3
"""Writes content/localized/<lang>/text.xml for the six languages from the
table below, so that every language carries the same ids.

    python3 tools/levelgen/texts.py

A backslash-n in a text is the game's line break. Texts holding "&", an
apostrophe or a placeholder are written in CDATA. French puts a no-break
space before "!", "?", ":" and ";" (written "\u00a0" here), so that a line
never begins with one.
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
FONTS = [("Comfortaa", "SIL OFL 1.1"), ("DejaVu Sans", "Bitstream Vera / DejaVu")]


def credits(lang):
    line1, line2, roles, team, thanks = ROLES[lang]
    libs, font, lic = LIBS[lang]
    out = ["", "", "\t", "Gnawbright", line1, line2, ""]
    for role in roles:
        out += [role, team, ""]
    out.append(libs)
    colon = "\u00a0: " if lang == "fr" else ": "
    out += [f"{name} ({lic}{colon}{licence})" for name, licence in SOFTWARE]
    out += ["", font] + [f"{name} ({lic}{colon}{licence})" for name, licence in FONTS] + ["", "", thanks, "", ""]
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
    "strOptions": ["Options", "Optionen", "Options", "Настройки", "Opciones", "Налаштування"],
    "strMoreGames": ["More games", "Mehr Spiele", "Plus de jeux", "Ещё игры", "Más juegos", "Ще ігри"],
    "strLanguage": ["Language", "Sprache", "Langue", "Язык", "Idioma", "Мова"],
    "strCredits": ["Credits", "Credits", "Crédits", "Авторы", "Créditos", "Автори"],
    "strGameProgress": ["Reset progress", "Zurücksetzen", "Réinitialiser", "Сбросить", "Borrar progreso", "Скинути"],
    "strGameProgressWarning": [
        "All stars and levels will be lost.\nReset your progress?",
        "Alle Sterne und Level gehen verloren.\nFortschritt zurücksetzen?",
        "Toutes les étoiles seront perdues.\nEffacer la progression ?",
        "Все звёзды и уровни пропадут.\nСбросить прогресс?",
        "Perderás todas las estrellas.\n¿Borrar el progreso?",
        "Усі зірки та рівні зникнуть.\nСкинути прогрес?"],
    "strResetProgressConfirm": [
        "To be sure, press the middle button,\nthen the right one\nand then the left one.",
        "Zur Sicherheit: Drücke erst die mittlere,\ndann die rechte\nund zuletzt die linke Taste.",
        "Pour confirmer, appuyez sur le bouton du milieu,\npuis celui de droite,\npuis celui de gauche.",
        "Для подтверждения нажмите среднюю кнопку,\nзатем правую,\nа потом левую.",
        "Para confirmar, pulsa el botón del centro,\nluego el de la derecha\ny después el de la izquierda.",
        "Для підтвердження натисніть середню кнопку,\nпотім праву,\nа тоді ліву."],
    "strExitApplicationConfirm": ["Do you want to quit?", "Spiel beenden?", "Voulez-vous quitter ?",
                                  "Выйти из игры?", "¿Quieres salir?", "Вийти з гри?"],
    "strCloseApp": [
        "If you hold the Back button,\nthe game will close",
        "Hältst du die Zurück-Taste gedrückt,\nwird das Spiel beendet",
        "Si vous maintenez le bouton Retour,\nle jeu se fermera",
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
        "Скоро появятся новые уровни!\nЗагляните позже.",
        "¡Hay niveles nuevos en camino!\nVuelve pronto.",
        "Нові рівні вже в дорозі!\nЗавітайте незабаром."],
    "strTotal": ["Total", "Gesamt", "Total", "Всего", "Total", "Усього"],
    "strLevel": ["Level", "Level", "Niveau", "Уровень", "Nivel", "Рівень"],
    "strLevels": ["Levels", "Level", "Niveaux", "Уровни", "Niveles", "Рівні"],
    "strMoves": ["moves", "Züge", "coups", "ходы", "jugadas", "ходи"],
    # The results' line before the count of moves.
    "strMovesResult": ["Moves:", "Züge:", "Coups\u00a0:", "Ходов:", "Jugadas:", "Ходів:"],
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
    # The same for one solution left.
    "strYouHaveSolution1": [
        "You have [numSolutions] Solution",
        "Du hast noch [numSolutions] Lösung",
        "Il vous reste [numSolutions] solution",
        "Осталось решений: [numSolutions]",
        "Te queda [numSolutions] solución",
        "Залишилося рішень: [numSolutions]"],
    "strResume": ["Resume", "Weiter", "Reprendre", "Продолжить", "Continuar", "Продовжити"],
    "strSkipLevel": ["Skip level", "Überspringen", "Passer", "Пропустить", "Saltar nivel", "Пропустити"],
    "strMainMenu": ["Main menu", "Hauptmenü", "Menu", "Меню", "Menú", "Меню"],
    "strNext": ["Next", "Weiter", "Suivant", "Далее", "Siguiente", "Далі"],
    "strReplay": ["Replay", "Noch mal", "Rejouer", "Заново", "Repetir", "Знову"],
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
        "Guide the mouse\\nwith the cat's treat\\nto the fridge door.",
        "Führe die Maus\\nmit dem Leckerbissen der Katze\\nzur Kühlschranktür.",
        "Guidez la souris\\nqui porte la friandise du chat\\njusqu'à la porte du frigo.",
        "Приведите мышку\\nс угощением для кота\\nк дверце холодильника.",
        "Lleva al ratón\\ncon el premio del gato\\nhasta la puerta de la nevera.",
        "Приведіть мишку\\nз ласощами для кота\\nдо дверцят холодильника."],
    "strlevelHelp2": [
        "Only the mouse with the cat's treat\\nmay go out. Move the others\\nout of its way.",
        "Nur die Maus mit dem Leckerbissen\\ndarf hinaus. Schiebe die anderen\\naus dem Weg.",
        "Seule la souris à la friandise\\npeut sortir. Écartez les autres\\nde son chemin.",
        "Выйти может только мышка\\nс угощением. Уберите других\\nс её пути.",
        "Solo el ratón con el premio\\npuede salir. Aparta a los demás\\nde su camino.",
        "Вийти може лише мишка\\nз ласощами. Приберіть інших\\nз її шляху."],
    "strlevelHelp3": [
        "Walk into a bag to push it.\\nIt will not move into a wall,\\na pot or anything else.",
        "Lauf gegen einen Sack, um ihn zu schieben.\\nIn Wände, Töpfe und alles andere\\nlässt er sich nicht schieben.",
        "Avancez contre un sac pour le pousser.\\nIl ne traverse ni mur, ni marmite,\\nni aucun autre objet.",
        "Толкайте мешок, шагая в него.\\nВ стену, кастрюлю или другой\\nпредмет он не сдвинется.",
        "Camina hacia un saco para empujarlo.\\nNo pasará a través de paredes,\\nollas ni nada más.",
        "Штовхайте мішок, ступаючи в нього.\\nУ стіну, каструлю чи інший\\nпредмет його не зсунути."],
    "strlevelHelp4": [
        "Cheese makes a mouse's chain\\none piece longer.",
        "Käse macht die Kette einer Maus\\num ein Stück länger.",
        "Le fromage allonge la chaîne\\nd'une souris d'un morceau.",
        "Сыр удлиняет цепочку мышки\\nна одно звено.",
        "El queso alarga la cadena\\ndel ratón en una pieza.",
        "Сир подовжує ланцюжок мишки\\nна одну ланку."],
    "strlevelHelp5": [
        "A mouse may pass a jar only if\\nit carries the same food. ",
        "Durch ein Glas darf nur die Maus,\\ndie dieselbe Speise trägt. ",
        "Une souris ne passe un bocal\\nque si elle porte le même aliment. ",
        "Через банку пройдёт только мышка\\nс тем же угощением. ",
        "Un ratón solo cruza un tarro\\nsi lleva la misma comida. ",
        "Крізь банку пройде лише мишка\\nз тими самими ласощами. "],
    "strlevelHelp6": [
        "No mouse can move.\\nUndo a move or start again.",
        "Keine Maus kann sich bewegen.\\nNimm einen Zug zurück oder fang neu an.",
        "Plus aucune souris ne peut bouger.\\nAnnulez un coup ou recommencez.",
        "Ни одна мышка не может двигаться.\\nОтмените ход или начните заново.",
        "Ningún ratón puede moverse.\\nDeshaz una jugada o empieza de nuevo.",
        "Жодна мишка не може рухатися.\\nСкасуйте хід або почніть знову."],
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
    # The credits' version line.
    "strVersion": ["Version [version]", "Version [version]", "Version [version]", "Версия [version]",
                   "Versión [version]", "Версія [version]"],
    # The local game service's achievements window: its title, an entry's
    # state, the closing hint and one line for each category of the
    # achievements file, with the entry's thresholds filled in.
    "strAchievements": ["Achievements", "Erfolge", "Succès", "Достижения", "Logros", "Досягнення"],
    "strAchievementUnlocked": ["unlocked", "freigeschaltet", "débloqué", "получено", "desbloqueado", "отримано"],
    "strAchievementLocked": ["locked", "gesperrt", "verrouillé", "не получено", "bloqueado", "не отримано"],
    "strAchievementsClose": ["Click to close", "Zum Schließen klicken", "Cliquez pour fermer",
                             "Нажмите, чтобы закрыть", "Haz clic para cerrar", "Натисніть, щоб закрити"],
    "strAchieveSpeedTimeLevel": [
        "Levels won in under [time] s: [count]", "Level in unter [time] s gewonnen: [count]",
        "Niveaux gagnés en moins de [time] s\u00a0: [count]", "Уровни быстрее [time] с: [count]",
        "Niveles ganados en menos de [time] s: [count]", "Рівні швидше ніж за [time] с: [count]"],
    "strAchieveLevelTimeMax": [
        "Play [minutes] min at a stretch", "[minutes] Min. am Stück spielen", "Jouer [minutes] min d'affilée",
        "Играть [minutes] мин без перерыва", "Jugar [minutes] min seguidos", "Грати [minutes] хв без перерви"],
    "strAchieveGameTimeMax": [
        "Play [hours] h in all", "Insgesamt [hours] Std. spielen", "Jouer [hours] h au total",
        "Играть [hours] ч в сумме", "Jugar [hours] h en total", "Грати [hours] год загалом"],
    "strAchieveMaxStarsLevel": [
        "Levels with three stars: [count]", "Level mit drei Sternen: [count]",
        "Niveaux à trois étoiles\u00a0: [count]", "Уровни на три звезды: [count]",
        "Niveles con tres estrellas: [count]", "Рівні на три зірки: [count]"],
    "strAchieveCompleteLevels": [
        "Levels won: [count]", "Gewonnene Level: [count]", "Niveaux gagnés\u00a0: [count]",
        "Пройденные уровни: [count]", "Niveles superados: [count]", "Пройдені рівні: [count]"],
    "strAchieveSkipLevels": [
        "Levels skipped: [count]", "Übersprungene Level: [count]", "Niveaux passés\u00a0: [count]",
        "Пропущенные уровни: [count]", "Niveles saltados: [count]", "Пропущені рівні: [count]"],
    "strAchieveOpenPack": [
        "Pack complete: [pack]", "Paket geschafft: [pack]", "Pack terminé\u00a0: [pack]",
        "Набор пройден: [pack]", "Paquete completado: [pack]", "Набір пройдено: [pack]"],
    "strAchieveLevelStones": [
        "Levels won with pots: [count]", "Level mit Töpfen gewonnen: [count]",
        "Niveaux gagnés avec des marmites\u00a0: [count]", "Уровни с кастрюлями: [count]",
        "Niveles con ollas superados: [count]", "Рівні з каструлями: [count]"],
    "strAchieveLevelStrawBerry": [
        "Cheese eaten: [count]", "Gegessener Käse: [count]", "Fromages mangés\u00a0: [count]",
        "Съеденный сыр: [count]", "Quesos comidos: [count]", "З'їдений сир: [count]"],
    "strAchieveLevelLittleStones": [
        "Bags pushed: [count]", "Geschobene Säcke: [count]", "Sacs poussés\u00a0: [count]",
        "Сдвинутые мешки: [count]", "Sacos empujados: [count]", "Зсунуті мішки: [count]"],
    "strAchieveLevelGates": [
        "Jars passed: [count]", "Passierte Gläser: [count]", "Bocaux franchis\u00a0: [count]",
        "Пройденные банки: [count]", "Tarros cruzados: [count]", "Пройдені банки: [count]"],
    "strAchieveMaxMoves": [
        "Moves made: [count]", "Gemachte Züge: [count]", "Coups joués\u00a0: [count]",
        "Сделано ходов: [count]", "Jugadas hechas: [count]", "Зроблено ходів: [count]"],
    "strAchieveDeadEnd": [
        "Dead ends: [count]", "Sackgassen: [count]", "Impasses\u00a0: [count]",
        "Тупики: [count]", "Callejones sin salida: [count]", "Глухі кути: [count]"],
    "strAchieveSuperSolution": [
        "Better than our solution: [count]", "Besser als unsere Lösung: [count]",
        "Mieux que notre solution\u00a0: [count]", "Лучше нашего решения: [count]",
        "Mejor que nuestra solución: [count]", "Краще за наше рішення: [count]"],
    "strCreditsText": [credits(lang) for lang in LANGS],
}


def needs_cdata(text):
    return any(ch in text for ch in "&'<>[")


def write():
    for i, lang in enumerate(LANGS):
        lines = ['<?xml version="1.0" encoding="utf-8"?>',
                 "<!-- Texts of the game in one language, by text id; \\nis a line break. Made by",
                 "     tools/levelgen/texts.py, which holds every language side by side. -->", "<root>"]
        for tid, texts in T.items():
            assert len(texts) == len(LANGS), tid
            text = texts[i]
            if lang == "fr":
                for mark in "!?:;":
                    text = text.replace(" " + mark, "\u00a0" + mark)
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
