import type { InvokeOptions, ShellChannel, SorvantaShell } from "./shell";

export interface FakeShellCall {
  command: string;
  args: Record<string, unknown> | undefined;
  options?: InvokeOptions;
}

export interface FakeShell extends SorvantaShell {
  calls: FakeShellCall[];
  /** Channels created so far, with a way to send them records. */
  channels: { channel: ShellChannel; send(message: unknown): void }[];
  remove(): void;
}

/**
 * For tests: installs a desktop-shell bridge whose commands are answered by `answer` (a thrown
 * or rejected value becomes the command's rejection) and records every call.
 */
export function installFakeShell(
  answer: (command: string, args: Record<string, unknown> | undefined) => unknown = () => null,
): FakeShell {
  let nextChannel = 1;
  const fake: FakeShell = {
    calls: [],
    channels: [],
    invoke(command, args, options) {
      fake.calls.push(options ? { command, args, options } : { command, args });
      try {
        return Promise.resolve(answer(command, args));
      } catch (failure) {
        return Promise.reject(failure);
      }
    },
    createChannel(onMessage) {
      const id = nextChannel++;
      const channel = { id, toJSON: () => `__CHANNEL__:${id}` };
      fake.channels.push({ channel, send: onMessage });
      return channel;
    },
    remove() {
      if (window.__SORVANTA_SHELL__ === fake) delete window.__SORVANTA_SHELL__;
    },
  };
  window.__SORVANTA_SHELL__ = fake;
  return fake;
}
