import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "Personajes reutilizables que puedes elegir para cualquier drama o clip.",
      newCharacter: "Nuevo personaje",
      card: {
        drawing: "Dibujando…",
        failed: "Dibujo fallido · reembolsado",
        menu: "Opciones de {{name}}",
      },
      library: {
        kicker: "Continuidad de personajes",
        emptyTitle: "Tu reparto está vacío",
        emptyBody: "Crea un personaje una vez y dale papel en cada drama y clip.",
        open: "Editar a {{name}}",
        renameNote:
          "Solo cambia el nombre que se muestra en tu reparto. Los episodios existentes no cambian.",
        kindLabel: "Tipo",
      },
      create: {
        submitManual: "Crear personaje",
      },
      redraw: {
        action: "Redibujar retrato",
        title: "¿Redibujar este retrato?",
        proUnlimited: "Pro · redibujos ilimitados",
        freeLeft_one: "Te queda {{count}} redibujo gratis",
        freeLeft_other: "Te quedan {{count}} redibujos gratis",
        proOnlyBody:
          "Ya usaste los dos redibujos gratis. Pásate a Pro para redibujar sin límite y pulir el retrato hasta que quede perfecto.",
        failed: "No se pudo iniciar el redibujo, inténtalo de nuevo",
      },
      restyle: {
        canonical: "Retrato actual",
        styleLabel: "Estilo artístico",
        generate: "Generar estilo",
        proOnly: "Solo Pro",
        proHint:
          "Cambiar a nuevos estilos artísticos es una función Pro. Mejora tu plan para dar a tu reparto un aspecto para cada historia.",
        subtitle:
          "Genera una nueva versión de {{name}} en otro estilo: la misma identidad, un aspecto nuevo.",
        failed: "No se pudo generar, inténtalo de nuevo",
        title: "¿Generar un estilo nuevo?",
      },
      delete: {
        title: "¿Eliminar este personaje?",
        body: "{{name}} sale de tu reparto. Los dramas ya hechos con este personaje no cambian.",
        failed: "No se pudo eliminar el personaje, inténtalo de nuevo",
      },
      entry: {
        fromGenerated: "Elegir de los generados",
        createNew: "Crear desde cero",
      },
      pick: {
        add: "Añadir a {{name}}",
        failed: "No se pudo añadir este personaje, inténtalo de nuevo",
        errorBody: "No se pudieron cargar los personajes generados",
      },
      appearances: {
        castNew: "Elegir para un drama nuevo",
      },
    },
    series: {
      summaryEp_one: "{{count}} episodio",
      summaryEp_other: "{{count}} episodios",
      summaryProj_one: "{{count}} drama",
      summaryProj_other: "{{count}} dramas",
      epNo: "Ep. {{n}}",
      ready: "Listo",
      generating: "Generando",
      failed: "Fallido",
      emptyProjTitle: "Aún no aparece en ningún drama",
      emptyProjBody: "Elige a {{name}} para un drama nuevo y aparecerá aquí.",
      loadFailed: "No se pudo cargar esta serie",
      untitled: "Sin título",
    },
  },
} satisfies PackTexts;
