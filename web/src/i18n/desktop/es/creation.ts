import type { DesktopTexts } from "../../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default {
  desktop: {
    novelImport: {
      requirementsHelp_one:
        "No pegues aquí el texto original. Las notas de adaptación pueden quedar en blanco y no deben superar {{count}} carácter.",
      requirementsHelp_other:
        "No pegues aquí el texto original. Las notas de adaptación pueden quedar en blanco y no deben superar los {{count}} caracteres.",
      requirementsTooLong_one:
        "Estas notas superan {{count}} carácter. Hemos conservado tu texto. Si es el original, guárdalo como .txt y usa Elegir un archivo.",
      requirementsTooLong_other:
        "Estas notas superan los {{count}} caracteres. Hemos conservado tu texto. Si es el original, guárdalo como .txt y usa Elegir un archivo.",
      missingSource:
        "Elige un archivo .txt, .md o .docx para adaptar y asigna sus capítulos a episodios.",
      signedOutHint:
        "Inicia sesión para importar un documento. Mientras tanto, tus notas se guardan como borrador local.",
    },
    episodeBudget: {
      currentCharge: "Se cobra ahora",
      laterCharge_one:
        "Etapas posteriores: unos {{count}} crédito, cobrados al empezar cada etapa.",
      laterCharge_other:
        "Etapas posteriores: unos {{count}} créditos, cobrados al empezar cada etapa.",
      balance_one: "{{count}} crédito disponible",
      balance_other: "{{count}} créditos disponibles",
      balanceUnknown: "No se pudo actualizar tu saldo. Se comprobará antes de cualquier cobro.",
      estimateUnavailable:
        "La estimación del episodio completo no está disponible. Puedes continuar; las etapas posteriores usan sus precios cotizados.",
      formChanged:
        "Tu historia o tus ajustes han cambiado. Revisa el presupuesto actualizado y vuelve a intentarlo.",
      confirmTitle: "Confirmar esta creación",
      autoReady: "Al confirmar, cada etapa se ejecuta sola hasta terminar el episodio.",
      stepReady: "Al confirmar, se escribe el esquema; tú apruebas cada etapa posterior.",
    },
    creation: {
      localDraft: "Se guarda primero en local. Aún no se genera nada ni se gastan créditos.",
      createDraft: "Crear borrador",
    },
    common: {
      back: "Atrás",
    },
  },
} satisfies DesktopTexts;
